#include "player/AttackComponent.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/kits/CharacterStatus.h"
#include "player/AttackContract.h"
#include "player/FlightState.h"

namespace game {

eng::GameObject* AttackComponent::hero() const { return Hero ? Hero.get() : &gameObject(); }

void AttackComponent::allowattackFuncion() {
  allowAttack = true;
  AttackContract::release(hero());
}

void AttackComponent::onDisable() {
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

void AttackComponent::playSound(const std::string& clip) {
  if (clip.empty()) return;
  if (auto* source = getComponent<eng::AudioSource>()) source->playOneShot(clip);
}

void AttackComponent::takeValues() {
  if (auto* status = hero()->getComponent<eng::CharacterStatus>()) {
    str = status->addAtk;
    matk = status->addMatk;
  }
}

eng::GameObject* AttackComponent::spawnEffect(const std::string& prefab, const eng::GameObject* at) {
  if (!at) at = attackPoint ? attackPoint.get() : &gameObject();
  return AttackContract::launch(hero(), prefab, *at, str, matk);
}

eng::GameObject* AttackComponent::strike() {
  takeValues();
  playSound(FireSound);
  return spawnEffect(SkillPrefab);
}

void AttackComponent::reallowAfter(double seconds) {
  invoke("allowattackFuncion", seconds, [this] { allowattackFuncion(); });
}

eng::Sequence AttackComponent::strikeSequence(double before, double after) {
  co_await eng::wait(before);
  strike();
  reallowAfter(after);
}

bool AttackComponent::heroFlying() const {
  for (eng::GameObject* o = hero(); o; o = o->parent())
    if (auto* f = o->getComponent<FlightState>()) return f->Flying();
  return false;
}

void AttackComponent::armsAndBody(bool on) {
  eng::Animator* a = anim.get();
  if (!a) return;
  for (const char* layer : {"Arms", "Body"})
    if (int i = a->layerIndex(layer); i >= 0) a->setLayerWeight(i, on ? 1.f : 0.f);
  a->setBool("Fire", on);
}

}  // namespace game
