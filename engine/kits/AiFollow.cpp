/*
 * Works on the offset flattened to the ground plane, so a height difference affects neither the
 * gap nor the facing.
 */
#include "engine/kits/AiFollow.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"

namespace eng {

void AiFollow::setTarget(GameObject* t) { followTarget = t ? t->ref() : nullptr; }

void AiFollow::update() {
  GameObject* t = followTarget.get();
  if (!t) return;
  Vec3 to = t->transform().position() - transform().position();
  to.y = 0;
  const float gap = to.length() - stopDistance;
  if (gap <= 0) return;
  const Vec3 dir = to.normalized();
  transform().setRotation(Quat::lookRotation(dir));
  // Capped at the gap so a long frame cannot overshoot: with 0.05 units left and 3 * 0.1 = 0.3
  // allowed, it moves 0.05.
  const Vec3 step = dir * std::min(gap, speed * time().deltaTime());
  if (auto* cc = getComponent<CharacterController>(); cc && cc->isActiveAndEnabled())
    cc->move(step);
  else
    transform().setPosition(transform().position() + step);
}

}  // namespace eng
