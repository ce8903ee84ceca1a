/*
 * Holds one indexed triangle mesh in GPU buffers and draws it once or as many instanced copies.
 * The constructor records the buffers and vertex layout in a vertex array, so update only refills
 * the buffers and the draws only bind that array. Attributes 0 to 3 come from the mesh; 4 to 8 are
 * wired per instanced draw.
 */
#include "engine/render/gl/GpuMesh.h"

#include <cstddef>

namespace eng {

GpuMesh::GpuMesh(const MeshData& data) : count_(GLsizei(data.indices.size())) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
               GL_STATIC_DRAW);
  // The index buffer binding is stored in the bound vertex array, so the array must be bound first
  // and stay bound here.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  const GLsizei stride = sizeof(MeshVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, color)));
  glBindVertexArray(0);
}

void GpuMesh::update(const MeshData& data) {
  // Without this, the index buffer bound below would be recorded in whichever vertex array was
  // current.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
               GL_DYNAMIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint32_t)),
               data.indices.data(), GL_DYNAMIC_DRAW);
  // Draws take their length from count_, so it has to follow the new indices; a count of 0 draws
  // nothing.
  count_ = GLsizei(data.indices.size());
  glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
  glDeleteBuffers(1, &ebo_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::draw() const {
  glBindVertexArray(vao_);
  // A plain draw reads no per-copy data (an instanced one may have wired it).
  for (GLuint a = 4; a < 9; ++a) glDisableVertexAttribArray(a);
  glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace eng

namespace eng {

// Attribute pointers start at copy `first`, so one buffer can serve many runs. For first = 3, the
// colour (c = 4) begins at float 3 * 20 + 16 = 76, byte 304.
void GpuMesh::drawInstanced(GLuint instances, size_t first, GLsizei count) {
  glBindVertexArray(vao_);
  // Per copy: a column-major mat4 and an RGBA colour, 20 floats.
  glBindBuffer(GL_ARRAY_BUFFER, instances);
  const GLsizei stride = 20 * sizeof(float);
  for (int c = 0; c < 5; ++c) {
    glEnableVertexAttribArray(GLuint(4 + c));
    glVertexAttribPointer(GLuint(4 + c), 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>((first * 20 + size_t(c) * 4) * sizeof(float)));
    // Advance once per copy instead of once per vertex.
    glVertexAttribDivisor(GLuint(4 + c), 1);
  }
  glDrawElementsInstanced(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr, count);
}

}  // namespace eng
