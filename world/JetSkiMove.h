#pragma once
// Drives `Train` sideways along its own right axis at `speed` units per second,
// every frame (a jet ski crossing the water).

#include "engine/core/Component.h"

namespace game {

class JetSkiMove : public eng::Component {
 public:
  int speed = 0;
  eng::Ref<eng::GameObject> Train;

  void update() override;
};

}  // namespace game
