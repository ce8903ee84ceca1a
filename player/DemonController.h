#pragma once
// The demon steered by three touch targets in the world: holding a finger on "Right"
// or "Left" walks it that way (facing it), a new touch on "Up" jumps while it stands
// on the ground, and it falls when it does not. It listens to the touch-gesture kit
// only while it is switched on.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class CharacterController;
}

namespace game {

class DemonController : public eng::Component {
 public:
  static constexpr const char* kDemonName = "demon";
  static constexpr float kWalk = 0.7f;
  static constexpr float kJump = 3;
  static constexpr float kGravity = 5;

  eng::Ref<eng::GameObject> demon;
  eng::Ref<eng::CharacterController> controller;
  eng::Vec3 moveDirection;

  void awake() override;
  void start() override;
  void update() override;

 private:
  void touchDown(eng::GameObject* touched);
  void touchStart(eng::GameObject* touched);
  void touchUp();
  void fade(const char* state);
  bool grounded() const;
};

}  // namespace game
