#pragma once
// A mesh uploaded to the GPU: vertex array with position (location 0), normal (1)
// and texture coordinate (2), and its index buffer. Needs a current GL context.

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

 private:
  GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
  GLsizei count_ = 0;
};

}  // namespace eng
