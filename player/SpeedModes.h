#pragma once
// The pupil's speed modes: what each text of the attack trigger's JoystickOnOff
// makes of the movement joystick's two speeds (turn degrees/s, move units/s).
// "10" walking, "16" sprinting, "0" standing still during an action, "12" turning
// only. Any other text leaves the speeds as they are.

#include <map>
#include <string>

#include "engine/core/Math.h"

namespace game {

class SpeedModes {
 public:
  static constexpr const char* kWalk = "10";
  static constexpr const char* kSprint = "16";
  static constexpr const char* kStill = "0";
  static constexpr const char* kTurnOnly = "12";

  static std::map<std::string, eng::Vec2> table() {
    return {{kWalk, {80, 10}}, {kSprint, {80, 16}}, {kStill, {0, 0}}, {kTurnOnly, {80, 0}}};
  }
};

}  // namespace game
