#pragma once
// Keeps the pupil model's chest turned toward an aim target: every frame after the
// animation has run, the chest (the model's "Chest" bone object, found on start)
// looks at `Target`'s position and is then turned further by `Offset` (Euler
// degrees). Without a target or a chest it does nothing. The jump in shooting mode
// switches it off for the length of the jump.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Animator;
}

namespace game {

class CharacterIK : public eng::Component {
 public:
  static constexpr const char* kChestBone = "Chest";

  eng::Ref<eng::GameObject> Target;
  eng::Vec3 Offset;

  void start() override;
  void lateUpdate() override;

  eng::GameObject* chest() const { return chest_.get(); }

 private:
  eng::Ref<eng::Animator> animator_;
  eng::Ref<eng::GameObject> chest_;
};

}  // namespace game
