/*
 * Replaces the stored mesh and raises a counter that the shape description carries in place of the
 * vertices and indices.
 */
#include "engine/physics/MeshCollider.h"

namespace eng {

void MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  ++version_;
}

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Mesh;
  s.meshVersion = version_;
  s.convex = convex;
  return s;
}

}  // namespace eng
