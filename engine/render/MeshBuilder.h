#pragma once
// Builds the triangle lists of the primitive shapes (see MeshShape.h for their
// sizes). Every triangle is wound so that cross(b - a, c - a) points out of the
// surface, and every normal is unit length and points outward; texture coordinates
// run 0..1 across each face or around each round shape.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshShape.h"
#include "engine/ui/Color.h"

namespace eng {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Color color = Color::white();  // multiplies the renderer's colour (baked shading)
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // three per triangle

  size_t triangleCount() const { return indices.size() / 3; }
};

class MeshBuilder {
 public:
  // `segments` is the number of steps around round shapes (at least 3).
  static MeshData build(MeshShape shape, int segments = 24);

  static MeshData box();
  static MeshData sphere(int segments);
  static MeshData cylinder(int segments);
  static MeshData capsule(int segments);
  static MeshData plane();
  static MeshData cone(int segments);
};

}  // namespace eng
