#pragma once
// A triangle-mesh collider from a vertex list (object space) and an index list, three
// indices a triangle. A static or kinematic mesh collides as its triangles; with
// `convex` set (required to move with a dynamic Rigidbody) it collides as the convex
// hull of its vertices. A non-convex mesh under a dynamic body rides along without
// adding to its mass, and says so once in the log.

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace eng {

class MeshCollider final : public Collider {
 public:
  bool convex = false;

  // Replaces the mesh. Triangles with an index past the vertex list are dropped (one
  // log line names the object); a trailing partial triangle likewise.
  void setMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }

  ColliderShape shape() const override;

 private:
  std::vector<Vec3> vertices_;
  std::vector<uint32_t> indices_;
  uint64_t version_ = 0;
};

}  // namespace eng
