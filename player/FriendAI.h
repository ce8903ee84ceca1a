#pragma once
// The status kit's friend AI: a companion follows its target (the pupil) and stops
// `stopDistance` short of it (its approach distance); an "Enemy" that comes within
// `attackRange` is faced and attacked every `attackDelay` seconds with the attack
// animation and the `attackTemplate` effect (a projectile of the companion's side with
// its attack values), voiced by `attackVoice`. `mainModel` is the model the companion
// wears now; its `animator` plays "Run" while the companion walks and "Idle" while it
// stands (when it has those states), the attack for half a second after each attack.

#include <string>

#include "engine/kits/AiFollow.h"

namespace eng {
class Animator;
}

namespace game {

class FriendAI : public eng::AiFollow {
 public:
  eng::Ref<eng::GameObject> mainModel;
  eng::Ref<eng::Animator> animator;
  std::string attackAnimation;
  std::string attackTemplate;
  std::string hurtVoice, attackVoice;
  float attackDelay = 1.5f;
  float attackRange = 20;

  void update() override;

  // The nearest active "Enemy" within reach, or null.
  eng::GameObject* enemyInReach() const;

 private:
  static constexpr double kAttackPose = 0.5;

  void attack(eng::GameObject& enemy);
  void showMotion(bool moving);
  double poseUntil_ = 0;
  double nextAttack_ = 0;
};

}  // namespace game
