#pragma once
// The character motor, beside a CharacterController: gravity, jumping and the
// motor's own walking input, applied once per fixed step. While `canControl` is off
// it ignores its move direction and jump input (gravity still pulls). A jump starts
// when the jump input is pressed (or was pressed within the last 0.2 s) while the
// character stands on ground; holding the input does not jump again after landing,
// it has to be let go first. The jump rises to about `jumpHeight`.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class CharacterMotor : public Component {
 public:
  static constexpr double kJumpGrace = 0.2;

  bool canControl = true;
  bool jumpEnabled = true;
  Vec3 inputMoveDirection;  // world, length up to 1
  bool inputJump = false;
  float maxSpeed = 6;  // units per second at full move direction
  float gravity = 20;  // units per second squared
  float maxFallSpeed = 30;
  float jumpHeight = 1.2f;

  bool grounded() const { return grounded_; }
  bool jumping() const { return jumping_; }
  float verticalSpeed() const { return verticalSpeed_; }

  void fixedUpdate() override;

 private:
  void trackJumpPress(double now);
  bool wantsJump(double now) const;

  bool grounded_ = false;
  bool jumping_ = false;
  float verticalSpeed_ = 0;
  double pressedAt_ = -1;   // when the held press began; -1 when not held
  bool pressUsed_ = false;  // the held press already made a jump
};

}  // namespace eng
