#pragma once
// The status kit's friend AI: a companion follows its target (the pupil) and stops
// `stopDistance` short of it (its approach distance); an "Enemy" that comes within
// that distance is faced and attacked every `attackDelay` seconds with the attack
// animation and the `attackTemplate` effect (a projectile of the companion's side with
// its attack values), voiced by `attackVoice`. `mainModel` is
// the model the companion wears now.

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

  void update() override;

  // The nearest active "Enemy" within reach, or null.
  eng::GameObject* enemyInReach() const;

 private:
  void attack(eng::GameObject& enemy);
  double nextAttack_ = 0;
};

}  // namespace game
