/*
 * Takes the attack, then leaves the timing to the shared strike sequence.
 */
#include "player/PlayerFireBall.h"

namespace game {

void PlayerFireBall::update() {
  if (!triggered(kButton)) return;
  take();
  playState(powerAnim);
  startSequence(strikeSequence(kBeforeStrike, kAfterStrike), "attack");
}

}  // namespace game
