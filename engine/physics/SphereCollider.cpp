/*
 * Copies the sphere's centre and radius, still unscaled, into a fresh shape description per call.
 */
#include "engine/physics/SphereCollider.h"

namespace eng {

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.center = center;
  s.radius = radius;
  return s;
}

}  // namespace eng
