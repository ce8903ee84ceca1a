#include "player/AxeAttack.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "player/Sprint.h"

namespace game {

void AxeAttack::update() {
  if (!triggered(kButton)) return;
  // The sprint ends first, so the swing itself still stands the pupil still.
  if (auto* sprint = hero()->getComponent<Sprint>()) sprint->OffSprint();
  take();
  if (Player)
    if (auto* a = Player->getComponent<eng::Animator>()) a->setSpeed(1);
  playState(powerAnim);
  startSequence(strikeSequence(0.5, 1.0), "attack");
}

}  // namespace game
