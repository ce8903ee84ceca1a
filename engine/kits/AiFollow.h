#pragma once
// The character status kit's follow AI: every frame a character with a target walks
// toward it at `speed` units per second (through its character controller when it has
// one), turning to face it, and stops `stopDistance` short of it.

#include "engine/core/Component.h"

namespace eng {

class AiFollow : public Component {
 public:
  Ref<GameObject> followTarget;
  float speed = 3;
  float stopDistance = 2;

  void setTarget(GameObject* t);
  void update() override;
};

}  // namespace eng
