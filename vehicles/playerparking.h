#pragma once
// A car that turns into a robot: switchrobo freezes it, sets off the effect at the
// effect point, and 1.5 s later swaps the car model for the robot and lets it move.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace game {

class playerparking : public eng::Component {
 public:
  eng::Ref<eng::GameObject> car, robo;
  eng::Ref<eng::Animator> animController;
  eng::Ref<eng::GameObject> target;
  std::string particlers;  // effect template
  bool use1 = false, use2 = false, okr = false;

  void switchrobo();
  // Clears the "attack" flag and use1 1.5 s after it starts; nothing in the game starts it.
  void stopAttack();

 private:
  eng::Sequence toRobot();
  eng::Sequence attackOff();
};

}  // namespace game
