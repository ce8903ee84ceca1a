#pragma once
// A limit volume at one end of the goalkeeper's path: a goalkeeper (tagged "Enemy",
// carrying GoalKeeperAction) entering it paces from then on in this limit's
// direction, `Right`.

#include "engine/core/Component.h"

namespace game {

class GoalKeeperLinit : public eng::Component {
 public:
  bool Right = false;

  void onTriggerEnter(eng::GameObject& other) override;
};

}  // namespace game
