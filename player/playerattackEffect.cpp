/*
 * Hands its button press to AttackComponent's take, playState and strike sequence.
 */
#include "player/playerattackEffect.h"

namespace game {

void playerattackEffect::update() {
  if (!triggered(kButton)) return;
  take();
  playState(powerAnim);
  startSequence(strikeSequence(kBeforeStrike, kAfterStrike), "attack");
}

}  // namespace game
