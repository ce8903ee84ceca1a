#pragma once
// On a waypoint volume: Execute switches EnableObjects on and DisableObjects off, so
// scenery changes as a swimmer passes.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class EnableDisableObjects : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> EnableObjects, DisableObjects;

  void Execute();
};

}  // namespace game
