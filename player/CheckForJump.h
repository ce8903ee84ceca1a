#pragma once
// The wide volume around an enemy jump box: while the pupil is inside it the box is
// solid (the pupil may stand on it); once the pupil leaves it is a trigger again, so
// enemies running into it jump.

#include "engine/core/Component.h"

namespace game {

class CheckForJump : public eng::Component {
 public:
  eng::Ref<eng::GameObject> EnemyJump;

  void onTriggerEnter(eng::GameObject& other) override;
  void onTriggerExit(eng::GameObject& other) override;

 private:
  void setSolid(bool solid);
};

}  // namespace game
