#pragma once
// Drives `Train` forward along its own facing at `speed` units per second, once per
// physics step.

#include "engine/core/Component.h"

namespace game {

class TrainMoving : public eng::Component {
 public:
  int speed = 0;
  eng::Ref<eng::GameObject> Train;

  void fixedUpdate() override;
};

}  // namespace game
