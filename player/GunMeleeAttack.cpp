/*
 * On the button it calls take(), plays powerAnim, then starts the timed strike.
 */
#include "player/GunMeleeAttack.h"

namespace game {

void GunMeleeAttack::update() {
  if (!triggered(kButton)) return;
  take();
  playState(powerAnim);
  startSequence(strikeSequence(kBeforeStrike, kAfterStrike), "attack");
}

}  // namespace game
