/*
 * Describes the box unscaled and afresh each call, so `checkCollider` notices edited fields.
 */
#include "engine/physics/BoxCollider.h"

namespace eng {

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = center;
  s.size = size;
  return s;
}

}  // namespace eng
