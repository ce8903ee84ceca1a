#pragma once
// Moves its object back and forth: (moveX, moveY, moveZ) units per second in its own
// frame, reversing every `duration` seconds. With the defaults it rises 5 units over
// about a second, sinks 5, and so on; a duration of 0 reverses every frame.

#include "engine/core/Component.h"

namespace game {

class UpDownObjectC : public eng::Component {
 public:
  float moveX = 0, moveY = 5, moveZ = 0;
  float duration = 1;
  float wait = 0;

  void update() override;
};

}  // namespace game
