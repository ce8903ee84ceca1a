#pragma once
// Keeps its object upright and unturned: its orientation is reset every frame.

#include "engine/core/Component.h"

namespace game {

class FreezeRotation : public eng::Component {
 public:
  void update() override;
};

}  // namespace game
