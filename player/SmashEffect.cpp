/*
 * A press starts one timed sequence that strikes and then hands control back, and `smash` stays
 * set from the press until allowattackFuncion clears it.
 */
#include "player/SmashEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterController.h"

namespace game {

void SmashEffect::update() {
  if (!triggered(kButton)) return;
  take();
  smash = true;
  playState(powerAnim);
  startSequence(smashSequence(), "smash");
}

bool SmashEffect::grounded() const {
  auto* cc = hero()->getComponent<eng::CharacterController>();
  return cc && cc->isGrounded();
}

eng::Sequence SmashEffect::smashSequence() {
  co_await eng::wait(kValuesAt);
  takeValues();
  // This wait begins after the first one, so the strike falls 0.1 + 0.4 = 0.5 s after the press.
  co_await eng::wait(kStrikeAt);
  spawnEffect(SkillPrefab);
  // Tested at the strike, not at the press; a pupil without a character controller counts as
  // airborne.
  if (grounded()) {
    playSound(FireSound);
    if (!SmashParticles.empty() && scene().hasTemplate(SmashParticles))
      scene().spawn(SmashParticles, hero()->transform().position(), hero()->transform().rotation());
  }
  reallowAfter(kReAllow);
}

void SmashEffect::allowattackFuncion() {
  AttackComponent::allowattackFuncion();
  smash = false;
}

}  // namespace game
