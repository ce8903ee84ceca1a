/*
 * Decides which pairs of objects may touch, from a bit matrix of layers plus checks on triggers,
 * motion kind and shared body. Both pair checks consult the matrix last.
 */
#include "engine/physics/CollisionRules.h"

namespace eng::detail {

void CollisionRules::setLayerCollision(int a, int b, bool collide) {
  if (!validLayer(a) || !validLayer(b)) return;
  if (collide) {
    // Both halves are written so the order of layers never matters: switching off 3 and 5 clears
    // bit 5 of row 3 and bit 3 of row 5.
    matrix_[a] |= 1u << b;
    matrix_[b] |= 1u << a;
  } else {
    matrix_[a] &= ~(1u << b);
    matrix_[b] &= ~(1u << a);
  }
}

bool CollisionRules::layersCollide(int a, int b) const {
  // Layers outside 0..31 collide with everything: a bad layer should not hide objects.
  if (!validLayer(a) || !validLayer(b)) return true;
  return (matrix_[a] >> b) & 1u;
}

bool CollisionRules::sameBody(const ObjectLink& a, const ObjectLink& b) {
  auto bodyOf = [](const ObjectLink& l) -> const void* {
    if (l.body) return l.body;
    return l.collider ? static_cast<const void*>(l.collider->body) : nullptr;
  };
  const void* ba = bodyOf(a);
  // Two objects without a body are not the same body, hence the null test.
  return ba != nullptr && ba == bodyOf(b);
}

bool CollisionRules::contactAllowed(const ObjectLink& a, const ObjectLink& b) const {
  if (a.trigger || b.trigger || a.shapeless || b.shapeless) return false;
  if (a.kind != MotionKind::Dynamic && b.kind != MotionKind::Dynamic) return false;
  if (sameBody(a, b)) return false;
  return layersCollide(a.layer, b.layer);
}

bool CollisionRules::triggerAllowed(const ObjectLink& trigger, const ObjectLink& other) const {
  if (other.shapeless || &trigger == &other) return false;
  // One moving side is enough, so a kinematic object raises events in a static trigger.
  if (trigger.kind == MotionKind::Static && other.kind == MotionKind::Static) return false;
  if (sameBody(trigger, other)) return false;
  return layersCollide(trigger.layer, other.layer);
}

}  // namespace eng::detail
