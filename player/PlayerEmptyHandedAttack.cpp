/*
 * The index of the first triggered button picks the animation and, after the wind-up, the effect,
 * so the three lists must keep the same order.
 */
#include "player/PlayerEmptyHandedAttack.h"

#include "engine/anim/Animator.h"

namespace game {

void PlayerEmptyHandedAttack::update() {
  for (int i = 0; i < int(kButtons.size()); ++i) {
    if (!triggered(kButtons[size_t(i)])) continue;
    take();
    move_ = i;
    if (eng::Animator* a = anim.get()) a->play(powerAnim[size_t(i)]);
    startSequence(moveSequence(i), "attack");
    // Ends the search, so one frame starts one move.
    return;
  }
}

eng::Sequence PlayerEmptyHandedAttack::moveSequence(int move) {
  co_await eng::wait(0.7);
  takeValues();
  playSound(FireSound);
  spawnEffect(SkillPrefab[size_t(move)]);
  reallowAfter(1.0);
}

}  // namespace game
