#pragma once
// A small level for the pupil's tests: a floor, the director with its quest rows
// (every level "Success" x1, level 8 "Meat" x3), the HUD canvas and the main camera,
// one pupil built by the real rig builder (controller, motor, status, joystick, forms,
// mounts) and the director's goal companions. The director's target check is left
// idle unless a test starts it. Input goes through the engine's input service.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "director/QuestManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/kits/AttackTrigger.h"
#include "engine/kits/CharacterMotor.h"
#include "engine/kits/CharacterStatus.h"
#include "engine/kits/MovementJoystick.h"
#include "player/PlayerInputControllerC.h"

namespace game::test {

class PupilTest : public ::testing::Test {
 protected:
  static constexpr const char* kStick = "Move_Turn_Joystick1";
  static constexpr double kFrame = 1.0 / 60;

  PupilTest();

  // Stores "Quest" = level and builds the scene.
  void load(int level = 0);
  void frames(int n) { engine->runFrames(n, kFrame); }
  void seconds(double s) { engine->runSeconds(s, kFrame); }
  eng::Input& input() { return engine->service<eng::Input>(); }
  void holdJump(bool on) { input().setVirtualButton("Jump", on); }
  void stick(eng::Vec2 v) { input().setJoystick(kStick, v); }
  // A trigger volume placed where the pupil stands, so the next fixed step reports it.
  eng::Ref<eng::GameObject> touch(const std::string& name, const std::string& tag = "Untagged");
  // Moves the trigger far away, so the pupil leaves it.
  void leave(eng::GameObject* volume);
  eng::GameObject* object(const std::string& name) const;  // active or not
  bool shown(const std::string& name) const;
  int amountOf(const std::string& target) const;

  eng::GameObject* pupil() const { return qm->selectedPlayer(); }
  PlayerInputControllerC* controller() const { return pupil()->getComponent<PlayerInputControllerC>(); }
  eng::AttackTrigger* trigger() const { return pupil()->getComponent<eng::AttackTrigger>(); }
  eng::CharacterMotor* motor() const { return pupil()->getComponent<eng::CharacterMotor>(); }
  eng::CharacterStatus* status() const { return pupil()->getComponent<eng::CharacterStatus>(); }
  eng::MovementJoystick* joystick() const { return trigger()->Joystick.get(); }
  template <class T>
  T* onDirector() const {
    return qm->getComponent<T>();
  }

  std::unique_ptr<eng::Engine> engine;
  QuestManager* qm = nullptr;
};

}  // namespace game::test
