/*
 * Keeps attacks from overlapping through one shared flag on the hero's attack trigger, and turns
 * an attack into a spawned projectile. begin() and release() form a pair around each attack, with
 * ready() as the test before it. In between, strike() reads the hero's values, plays the sound and
 * calls launch(). The class holds no state of its own, so what one attack sees of another lives on
 * the hero.
 */
#include "player/AttackContract.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/kits/AttackTrigger.h"
#include "engine/kits/CharacterStatus.h"
#include "player/FlightState.h"
#include "player/Projectile.h"
#include "player/SpeedModes.h"

namespace game {

eng::AttackTrigger* AttackContract::triggerOf(const eng::GameObject* hero) {
  return hero ? hero->getComponent<eng::AttackTrigger>() : nullptr;
}

bool AttackContract::ready(const eng::GameObject* hero) {
  const eng::AttackTrigger* t = triggerOf(hero);
  // Without an attack trigger the hero is never ready, so none of its attacks can start.
  return t && t->Fireball;
}

bool AttackContract::pressed(eng::Engine& engine, std::string_view button) {
  const eng::Input& in = engine.service<eng::Input>();
  // A held button fires again as soon as the hero is ready, while J needs a new press for each
  // attack.
  return in.getButton(button) || in.getKeyDown("j");
}

void AttackContract::begin(eng::GameObject* hero, bool standStill) {
  eng::AttackTrigger* t = triggerOf(hero);
  if (!t) return;
  t->Fireball = false;
  if (standStill) t->JoystickOnOff = SpeedModes::kStill;
}

void AttackContract::release(eng::GameObject* hero, bool walk) {
  eng::AttackTrigger* t = triggerOf(hero);
  if (!t) return;
  // With walk false the speed mode stays as it is, for actions that never stood the hero still.
  if (walk) t->JoystickOnOff = SpeedModes::kWalk;
  t->Fireball = true;
}

void AttackContract::readValues(const eng::GameObject* hero, int& str, int& matk) {
  if (const auto* status = hero ? hero->getComponent<eng::CharacterStatus>() : nullptr) {
    str = status->addAtk;
    matk = status->addMatk;
  }
}

void AttackContract::playSound(eng::GameObject& on, const std::string& clip) {
  if (clip.empty()) return;
  if (auto* source = on.getComponent<eng::AudioSource>()) source->playOneShot(clip);
}

eng::GameObject* AttackContract::strike(eng::GameObject& self, eng::GameObject* hero,
                                        const std::string& sound, const std::string& prefab,
                                        const eng::GameObject& at, int& str, int& matk) {
  // The values must be read first, because launch() takes them by value.
  readValues(hero, str, matk);
  playSound(self, sound);
  return launch(hero, prefab, at, str, matk);
}

bool AttackContract::flying(const eng::GameObject* hero) {
  // The first flight state found decides, even if it says no and one further up would say yes.
  for (const eng::GameObject* o = hero; o; o = o->parent())
    if (const auto* f = o->getComponent<FlightState>()) return f->Flying();
  return false;
}

void AttackContract::aim(eng::Animator* anim, bool on) {
  if (!anim) return;
  // A model without one of these layers gives a negative index and that layer is skipped; the flag
  // below is still set.
  for (const char* layer : {"Arms", "Body"})
    if (int i = anim->layerIndex(layer); i >= 0) anim->setLayerWeight(i, on ? 1.f : 0.f);
  anim->setBool("Fire", on);
}

eng::GameObject* AttackContract::launch(eng::GameObject* hero, const std::string& prefab,
                                        const eng::GameObject& at, int str, int matk) {
  eng::Scene& scene = at.scene();
  // An empty or unknown prefab gives null, so callers must test the result before using it.
  if (prefab.empty() || !scene.hasTemplate(prefab)) return nullptr;
  eng::GameObject* copy = scene.spawn(prefab, at.transform().position(), at.transform().rotation());
  // A template without a projectile is still spawned and returned, just without attack values.
  if (auto* p = copy->getComponent<Projectile>()) p->setUp(str, matk, Projectile::kPlayerSide, hero);
  return copy;
}

}  // namespace game
