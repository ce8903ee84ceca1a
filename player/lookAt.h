#pragma once
// Keeps its object turned toward `Bus` every frame.

#include "engine/core/Component.h"

namespace game {

class lookAt : public eng::Component {
 public:
  eng::Ref<eng::GameObject> Bus;

  void update() override;
};

}  // namespace game
