#pragma once
// The touch-gesture kit's movement joystick, on its own object. Every frame it reads
// the input joystick `joystickName` (the keyboard's movement keys stand in while that
// one is centred) and drives the character controller on `target` directly: the
// horizontal axis turns the target about the vertical at speed.x degrees per second,
// the vertical axis moves it along its facing at speed.y units per second (both
// times the axis value and scaled frame time). It publishes its move and move-end
// events on the scene's JoystickChannel under `joystickName`. Switched off while
// off centre, it sends the move-end event then.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class MovementJoystick : public Component {
 public:
  std::string joystickName = "MovementJoystick";
  // Read while `joystickName` is centred; empty for none.
  std::string fallbackName = "MovementJoystick";
  Vec2 speed{80, 10};
  Ref<GameObject> target;

  void setSpeeds(float turn, float move) { speed = {turn, move}; }
  // The value this frame's update read.
  Vec2 value() const { return value_; }
  bool moving() const { return moving_; }

  void update() override;
  void onDisable() override;

 private:
  Vec2 read() const;
  void drive(Vec2 v);

  Vec2 value_;
  bool moving_ = false;
};

}  // namespace eng
