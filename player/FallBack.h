#pragma once
// On an enemy: the remains (`deathBody`) the fall zone leaves where it fell.

#include <string>

#include "engine/core/Component.h"

namespace game {

class FallBack : public eng::Component {
 public:
  std::string deathBody;  // template

  // Spawns the remains at the enemy's position and rotation (none without a template).
  eng::GameObject* leaveRemains();
};

}  // namespace game
