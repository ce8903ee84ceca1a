#pragma once
// Spins its object about the vertical at 100 degrees per second, keeping the x and
// z angles it started with (a coin, a pickup).

#include "engine/core/Component.h"

namespace game {

class Rotate : public eng::Component {
 public:
  static constexpr float kDegreesPerSecond = 100;

  float angle_x = 0, angle_y = 0, angle_z = 0;

  void start() override;
  void update() override;
};

}  // namespace game
