#pragma once
// The far end of the endless ground: each time a strip named "Plane" leaves this
// volume, a new strip is laid here.

#include <string>

#include "engine/core/Component.h"

namespace game {

class Exit : public eng::Component {
 public:
  std::string PlanePrefab;  // strip template

  void onTriggerExit(eng::GameObject& other) override;
};

}  // namespace game
