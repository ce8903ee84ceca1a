/*
 * Runs a delayed ground smash that blocks other attacks but leaves the hero's speed mode alone at
 * both ends. update() starts smash(), which strikes after 1 s and schedules the re-allow 1 s
 * later, 2 s in all.
 */
#include "player/AxePower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/kits/MovementJoystick.h"
#include "player/AttackContract.h"

namespace game {

void AxePower::update() {
  if (!triggered(kButton)) return;
  take(false);
  playState(powerAnim);
  startSequence(smash(), "attack");
}

void AxePower::allowattackFuncion() {
  allowAttack = true;
  AttackContract::release(hero(), false);
}

void AxePower::setStick(float turn, float move) {
  if (controls)
    if (auto* stick = controls->getComponent<eng::MovementJoystick>()) stick->setSpeeds(turn, move);
}

eng::Sequence AxePower::smash() {
  co_await eng::wait(1.0);
  setStick(0, 0);
  // Must come before spawnEffect(), which passes on the stored values.
  takeValues();
  playSound(FireSound);
  for (const std::string* particles : {&GroundParticles, &AroundParticle})
    if (!particles->empty() && scene().hasTemplate(*particles))
      scene().spawn(*particles, transform().position(), transform().rotation());
  spawnEffect(SkillPrefab, CenterattackPoint ? CenterattackPoint.get() : nullptr);
  setStick(80, 10);
  reallowAfter(1.0);
}

}  // namespace game
