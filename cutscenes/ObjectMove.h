#pragma once
// A prop mover (the bus of the arrival scenes): every frame, for each flag that is
// set, moves its object along its own forward, right or left direction by
// Speed × frame time.

#include "engine/core/Component.h"

namespace game {

class ObjectMove : public eng::Component {
 public:
  bool MoveForward = false;
  bool MoveRight = false;
  bool MoveLeft = false;
  float Speed = 2;

  void update() override;
};

}  // namespace game
