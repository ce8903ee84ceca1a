#pragma once
// The computer rider of the bicycle race: while `moving` it rides toward its Target
// at Speed units per second, facing LookAtObject; each waypoint volume ("NextPoint")
// hands it the next leg. At the finish ("FinalNextPoint") it is added to the
// finishing order and rides on to its last target. The start countdown sets
// `moving` at "GO"; the race goal clears it when it arrives first.

#include <functional>

#include "director/RaceBike.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace game {

class ikbike : public eng::Component, public RaceBike {
 public:
  eng::Ref<eng::GameObject> Target;
  float Speed = 10;
  eng::Ref<eng::GameObject> LookAtObject;
  eng::Ref<eng::Animator> Anim;
  eng::Ref<eng::GameObject> Hero;
  // Appends the racer to the finishing order kept by the race component on Hero, given
  // the finish volume (wired by the scene, which knows that component).
  std::function<void(const eng::GameObject& finish, eng::GameObject& racer)> addToPositions;

  void update() override;
  void onTriggerEnter(eng::GameObject& other) override;
};

}  // namespace game
