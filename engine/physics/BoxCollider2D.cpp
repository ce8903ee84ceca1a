/*
 * Packs the box's current offset and full size, with no scale applied.
 */
#include "engine/physics/BoxCollider2D.h"

namespace eng {

Collider2DShape BoxCollider2D::shape() const {
  Collider2DShape s;
  s.kind = Collider2DShape::Kind::Box;
  s.offset = offset;
  s.size = size;
  return s;
}

}  // namespace eng
