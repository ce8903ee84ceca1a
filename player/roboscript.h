#pragma once
// A robot model's attack pose: while "Fire2" is held, each frame starts a step that
// sets its Animator's "attack" bool and clears it 3.5 s later.

#include "engine/core/Component.h"

namespace eng {
class Animator;
}

namespace game {

class roboscript : public eng::Component {
 public:
  static constexpr double kAttackSeconds = 3.5;

  eng::Ref<eng::Animator> anim;  // default: the first one on this object or below

  void start() override;
  void update() override;

 private:
  eng::Sequence attack();
};

}  // namespace game
