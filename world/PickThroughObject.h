#pragma once
// The pupil's pick-through action: holding "Fire1" or pressing J, when the action is
// allowed and the pupil is ready, stops the pupil (speed mode "0"), plays the power
// animation, and 0.1 s later throws the `SkillPrefab` from `attackPoint` with the
// pupil's attack values; 1 s after the throw the pupil may act again (speed mode
// "10"). A car (tag "Car") that enters its volume is switched off.
//
// The pupil's ready flag, speed modes and the projectile's set-up belong to the
// pupil's controller and the attack kit; the scene passes them in as hooks.

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Animator;
class AudioSource;
}  // namespace eng

namespace game {

class PickThroughObject : public eng::Component {
 public:
  struct Shot {
    eng::GameObject* projectile;
    int str;
    int matk;
    std::string shooterTag;
    eng::GameObject* shooter;
  };

  std::string powerAnim;
  eng::Ref<eng::Animator> anim;
  bool allowAttack = true;
  eng::Ref<eng::GameObject> attackPoint;
  std::string SkillPrefab;
  int str = 0, matk = 0;
  eng::Ref<eng::AudioSource> FireSound;
  eng::Ref<eng::GameObject> Hero;

  std::function<bool()> actionReady = [] { return true; };
  std::function<void(bool)> setActionReady = [](bool) {};
  std::function<void(const std::string&)> speedMode = [](const std::string&) {};
  std::function<void(const Shot&)> setUpSkill = [](const Shot&) {};

  void allowattackFuncion();

  void update() override;
  void onTriggerEnter(eng::GameObject& other) override;

 private:
  eng::Sequence action();
  void throwSkill();
};

}  // namespace game
