#pragma once
// A bare pupil for the attack tests: the attack trigger with the game's speed modes,
// the status, the sprint toggle and an audio source, on an object tagged "Player";
// effect templates that record every copy spawned (when, where, from which template).

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/kits/AttackTrigger.h"
#include "engine/kits/CharacterStatus.h"
#include "player/AttackComponent.h"
#include "player/Sprint.h"

namespace game::test {

class AttackTest : public ::testing::Test {
 public:
  static constexpr double kFrame = 1.0 / 60;

  struct Spawn {
    std::string name;
    double at;
    eng::GameObject* object;
  };

  AttackTest();

  // Registers a template that records its copies (and gives them a projectile).
  void effect(const std::string& name);
  int spawned(const std::string& name) const;
  std::vector<double> spawnTimes(const std::string& name) const;

  template <class T>
  T* equip() {
    auto* a = hero->addComponent<T>();
    a->Hero = hero->ref();
    if constexpr (std::is_same_v<decltype(a->SkillPrefab), std::string>) a->SkillPrefab = "Bolt";
    return a;
  }

  eng::Input& input() { return engine.service<eng::Input>(); }
  void hold(const std::string& button, bool on = true) { input().setVirtualButton(button, on); }
  // J pressed for one frame (and let go in the next).
  void pressJ();
  void frames(int n) { engine.runFrames(n, kFrame); }
  void seconds(double s) { engine.runSeconds(s, kFrame); }
  double now() { return engine.time().time(); }
  const std::string& speedMode() const { return trigger->JoystickOnOff; }
  bool ready() const { return trigger->Fireball; }

  eng::Engine engine;
  eng::Scene& scene = engine.scene();
  eng::GameObject* hero = nullptr;
  eng::AttackTrigger* trigger = nullptr;
  eng::CharacterStatus* status = nullptr;
  Sprint* sprint = nullptr;
  std::vector<Spawn> spawns;
};

}  // namespace game::test
