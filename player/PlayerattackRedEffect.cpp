/*
 * Runs both stages in one sequence; from the button to regained control takes 0.1 + 1.5 + 1.5 =
 * 3.1 s.
 */
#include "player/PlayerattackRedEffect.h"

namespace game {

void PlayerattackRedEffect::update() {
  if (!triggered(kButton)) return;
  take();
  startSequence(stages(), "attack");
}

eng::Sequence PlayerattackRedEffect::stages() {
  co_await eng::wait(0.1);
  takeValues();
  spawnEffect(SkillPrefab);
  playState(powerAnim);
  co_await eng::wait(1.5);
  playSound(FireSound);
  spawnEffect(SkillPrefab2);
  reallowAfter(1.5);
}

}  // namespace game
