#pragma once
// A box on the enemies' path: an enemy that runs into it (while it is a trigger) plays
// its jump and, a second later, is put 5 units further along its own facing.

#include "engine/core/Component.h"

namespace game {

class EnemyJump : public eng::Component {
 public:
  static constexpr const char* kJumpState = "Jump_walk_ru_ALL";
  static constexpr float kLeap = 5;
  static constexpr double kLeapDelay = 1;

  void onTriggerEnter(eng::GameObject& other) override;

 private:
  eng::Sequence leap(eng::Ref<eng::GameObject> enemy);
};

}  // namespace game
