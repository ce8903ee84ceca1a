#pragma once
// The direction pointer carried by each pupil model: while it has a target it turns
// to look at the target's position every frame (no smoothing); without one it keeps
// its last orientation. A `destination` set in the scene becomes the target on start.

#include "engine/core/Component.h"

namespace game {

class arrow : public eng::Component {
 public:
  eng::Ref<eng::GameObject> destination;
  eng::Ref<eng::GameObject> target;

  void setTarget(eng::GameObject* t);
  void start() override;
  void update() override;
};

}  // namespace game
