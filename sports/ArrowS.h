#pragma once
// Keeps its object facing `target` every frame (pointer objects).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ArrowS : public eng::Component {
 public:
  eng::Ref<eng::GameObject> target;

  void update() override;
};

}  // namespace game
