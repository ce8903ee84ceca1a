#pragma once
// A race opponent: from the start signal it runs toward its current waypoint at
// Speed units per second, facing LookAtObject; a "NextPoint" volume hands it the next
// leg, the "FinalNextPoint" volume puts it in the pupil's finishing order and stops it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace game {

class KidRunning : public eng::Component {
 public:
  bool moving = false;
  eng::Ref<eng::GameObject> Target;
  float Speed = 10;
  eng::Ref<eng::GameObject> LookAtObject;
  eng::Ref<eng::Animator> Anim;
  eng::Ref<eng::GameObject> Hero;

  void update() override;
  void onTriggerEnter(eng::GameObject& other) override;
};

}  // namespace game
