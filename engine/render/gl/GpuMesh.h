#pragma once
// A mesh uploaded to the GPU: vertex array with position (location 0), normal (1)
// texture coordinate (2) and colour (3), and its index buffer. Needs a current GL
// context.

#include "engine/render/MeshBuilder.h"
#include "engine/render/gl/GlApi.h"

namespace eng {

class GpuMesh {
 public:
  explicit GpuMesh(const MeshData& data);
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;
  ~GpuMesh();

  void draw() const;
  // Draws `count` copies, each with its own model matrix (attributes 4-7) and colour
  // (attribute 8), read from the instance buffer `instances` (20 floats a copy)
  // starting at copy `first`.
  void drawInstanced(GLuint instances, size_t first, GLsizei count);
  // Replaces the vertices and indices (for meshes rebuilt every frame).
  void update(const MeshData& data);
  GLsizei indexCount() const { return count_; }

 private:
  GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
  GLsizei count_ = 0;
};

}  // namespace eng
