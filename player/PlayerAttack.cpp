/*
 * Takes the attack first, then picks the timed strike by whether the hero is flying at that
 * moment.
 */
#include "player/PlayerAttack.h"

namespace game {

void PlayerAttack::update() {
  if (!triggered(kButton)) return;
  take();
  if (heroFlying()) {
    armsAndBody(true);
    startSequence(strikeSequence(0.6, 0.5), "attack");
    return;
  }
  playState(powerAnim);
  startSequence(strikeSequence(0.1, 1.0), "attack");
}

void PlayerAttack::allowattackFuncion() {
  AttackComponent::allowattackFuncion();
  armsAndBody(false);
}

}  // namespace game
