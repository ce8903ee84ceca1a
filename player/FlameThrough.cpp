/*
 * Polls the three skill buttons and hands the chosen skill's index to a timed sequence, which uses
 * that index for both the animation and the effect.
 */
#include "player/FlameThrough.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/kits/AttackTrigger.h"
#include "player/AttackContract.h"
#include "player/SpeedModes.h"
#include "player/Sprint.h"

namespace game {

void FlameThrough::start() {
  if (auto* trigger = AttackContract::triggerOf(hero())) trigger->JoystickOnOff = SpeedModes::kWalk;
}

void FlameThrough::update() {
  for (int i = 0; i < int(kButtons.size()); ++i) {
    if (!triggered(kButtons[size_t(i)])) continue;
    allowAttack = false;
    if (auto* sprint = hero()->getComponent<Sprint>()) sprint->OffSprint();
    if (Player)
      if (auto* a = Player->getComponent<eng::Animator>()) a->setSpeed(1);
    take();
    skill_ = i;
    startSequence(flame(i), "flame");
    // One skill per frame: with several buttons pressed together, the first in the list wins.
    return;
  }
}

eng::Sequence FlameThrough::flame(int skill) {
  playState(powerAnim[size_t(skill)]);
  co_await eng::wait(kFlameAt);
  takeValues();
  playSound(FireSound);
  spawnEffect(SkillPrefab[size_t(skill)]);
  // Counted from the flame, so control returns 2 s after the button (0.5 + 1.5).
  reallowAfter(kReAllow);
}

}  // namespace game
