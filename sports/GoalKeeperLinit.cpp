/*
 * Steers the pacing goalkeeper by overwriting its direction flag on entry; anything without the
 * tag or component is ignored.
 */
#include "sports/GoalKeeperLinit.h"

#include "engine/core/GameObject.h"
#include "sports/GoalKeeperAction.h"

namespace game {

void GoalKeeperLinit::onTriggerEnter(eng::GameObject& other) {
  if (!other.compareTag("Enemy")) return;
  if (auto* keeper = other.getComponent<GoalKeeperAction>()) keeper->right = Right;
}

}  // namespace game
