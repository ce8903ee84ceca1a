/*
 * Packs the circle's current offset and radius, unscaled, into a Collider2DShape.
 */
#include "engine/physics/CircleCollider2D.h"

namespace eng {

Collider2DShape CircleCollider2D::shape() const {
  Collider2DShape s;
  s.kind = Collider2DShape::Kind::Circle;
  s.offset = offset;
  s.radius = radius;
  return s;
}

}  // namespace eng
