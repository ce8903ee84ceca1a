#pragma once
// Locks the mouse cursor to the window when its object starts (for mouse-look).

#include "engine/core/Component.h"

namespace game {

class LockMouseC : public eng::Component {
 public:
  void start() override;
};

}  // namespace game
