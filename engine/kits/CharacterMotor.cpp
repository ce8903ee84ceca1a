/*
 * Each fixed step settles the vertical speed first, then moves the controller once with walking
 * and vertical motion together. The collision flags of that move update the grounded state, which
 * the next step's jump and gravity choices rely on.
 */
#include "engine/kits/CharacterMotor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

namespace {
// Keeps a grounded character pressed to the floor so slopes and steps stay ground.
constexpr float kGroundStick = 1.0f;
}  // namespace

void CharacterMotor::trackJumpPress(double now) {
  if (!inputJump) {
    pressedAt_ = -1;
    pressUsed_ = false;
  } else if (pressedAt_ < 0 && canControl) {
    // Timed from the first step with control, so a press held since control was off counts from
    // when control returns.
    pressedAt_ = now;
  }
}

bool CharacterMotor::wantsJump(double now) const {
  // A press held from 1.00 still jumps on landing at 1.15; let go before landing, it is forgotten.
  return canControl && jumpEnabled && pressedAt_ >= 0 && !pressUsed_ && now - pressedAt_ <= kJumpGrace + 1e-9;
}

void CharacterMotor::fixedUpdate() {
  auto* cc = getComponent<CharacterController>();
  if (!cc || !cc->isActiveAndEnabled()) return;
  const float dt = time().fixedDeltaTime();
  const double now = time().fixedTime();
  trackJumpPress(now);

  if (grounded_ && wantsJump(now)) {
    // Launch speed from v² = 2gh: gravity 20 and height 1.2 give about 6.9 units per second.
    verticalSpeed_ = std::sqrt(2 * gravity * jumpHeight);
    jumping_ = true;
    pressUsed_ = true;
  } else if (grounded_ && verticalSpeed_ <= 0) {
    verticalSpeed_ = -kGroundStick;
  } else {
    verticalSpeed_ = std::max(verticalSpeed_ - gravity * dt, -maxFallSpeed);
  }

  Vec3 walk;
  if (canControl) {
    walk = inputMoveDirection;
    walk.y = 0;
    if (walk.length() > 1) walk = walk.normalized();
    walk = walk * maxSpeed;
  }
  const uint32_t flags = cc->move((walk + Vec3::up() * verticalSpeed_) * dt);
  grounded_ = (flags & CollisionFlags::Below) != 0;
  // Hitting a ceiling ends the rise at once instead of hanging there until gravity uses up the
  // speed.
  if ((flags & CollisionFlags::Above) && verticalSpeed_ > 0) verticalSpeed_ = 0;
  if (grounded_ && verticalSpeed_ <= 0) jumping_ = false;
}

}  // namespace eng
