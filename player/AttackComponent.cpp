/*
 * Carries an attack from trigger to re-allow, with the hero-side rules left to AttackContract. A
 * concrete attack checks triggered(), calls take(), strikes and ends with reallowAfter(). Two
 * locks are held in between: allowAttack on this component and the ready flag on the hero, so a
 * take() without a later re-allow would block both.
 */
#include "player/AttackComponent.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "player/AttackContract.h"

namespace game {

eng::GameObject* AttackComponent::hero() const { return Hero ? Hero.get() : &gameObject(); }

void AttackComponent::allowattackFuncion() {
  allowAttack = true;
  AttackContract::release(hero());
}

void AttackComponent::onDisable() {
  // Switching off only the component changes nothing here; the whole object must be inactive. The
  // pending re-allow is cancelled first, or it could later release the hero in the middle of a
  // newer attack.
  if (!gameObject().activeInHierarchy() && attacking()) {
    cancelInvoke("allowattackFuncion");
    allowattackFuncion();
  }
}

bool AttackComponent::triggered(std::string_view button) const {
  return allowAttack && AttackContract::ready(hero()) && AttackContract::pressed(engine(), button);
}

void AttackComponent::take(bool standStill) {
  allowAttack = false;
  AttackContract::begin(hero(), standStill);
}

void AttackComponent::playState(const std::string& state) {
  if (eng::Animator* a = anim.get(); a && !state.empty()) a->play(state);
}

void AttackComponent::playSound(const std::string& clip) { AttackContract::playSound(gameObject(), clip); }

void AttackComponent::takeValues() { AttackContract::readValues(hero(), str, matk); }

const eng::GameObject& AttackComponent::launchPoint() const {
  return attackPoint ? *attackPoint.get() : gameObject();
}

eng::GameObject* AttackComponent::spawnEffect(const std::string& prefab, const eng::GameObject* at) {
  // Uses str and matk as last read, so takeValues() has to run before this; strike() reads them
  // itself.
  return AttackContract::launch(hero(), prefab, at ? *at : launchPoint(), str, matk);
}

eng::GameObject* AttackComponent::strike() {
  return AttackContract::strike(gameObject(), hero(), FireSound, SkillPrefab, launchPoint(), str, matk);
}

void AttackComponent::reallowAfter(double seconds) {
  // The name is the one onDisable() cancels, and the call is virtual, so an override of the
  // re-allow runs here too.
  invoke("allowattackFuncion", seconds, [this] { allowattackFuncion(); });
}

eng::Sequence AttackComponent::strikeSequence(double before, double after) {
  co_await eng::wait(before);
  strike();
  reallowAfter(after);
}

bool AttackComponent::heroFlying() const { return AttackContract::flying(hero()); }

void AttackComponent::armsAndBody(bool on) { AttackContract::aim(anim.get(), on); }

}  // namespace game
