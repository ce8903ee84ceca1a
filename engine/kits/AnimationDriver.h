#pragma once
// The character status kit's animation driver: feeds the character's movement to the
// animation controller it is given (`animator`, which the game swaps for mounts).
// Every frame it writes "grounded" (bool) from the character motor and "speed"
// (float, horizontal units per second) from the character controller, each only when
// the controller declares that parameter.

#include "engine/core/Component.h"

namespace eng {

class Animator;

class AnimationDriver : public Component {
 public:
  Ref<Animator> animator;

  void update() override;
};

}  // namespace eng
