#pragma once
// Spins the helicopter's rotor model: every frame by (0, 1, 100) x `speed` degrees per
// second about its own axes.

#include "engine/core/Component.h"

namespace game {

class DestroyModelHeliCopter : public eng::Component {
 public:
  eng::Ref<eng::GameObject> Helicopter;
  float speed = 1;

  void update() override;
};

}  // namespace game
