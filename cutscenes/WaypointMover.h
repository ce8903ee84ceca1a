#pragma once
// The class-selection pupil's walk along waypoints. Every frame, while `moving` and
// a Target is set, it moves its object toward the Target by Speed × frame time
// (never past it) and, with a LookAtObject, turns it upright to face that object.
// Entering a "NextPoint" volume takes the leg its NextActivate names; entering the
// "FinalNextPoint" volume ends the walk: the ClassSelectionCutScene on
// ClassSelectionObject shows its ClassInstruction and its pupil stops running.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class WaypointMover : public eng::Component {
 public:
  eng::Ref<eng::GameObject> ClassSelectionObject;
  bool moving = false;
  eng::Ref<eng::GameObject> Target;
  float Speed = 10;
  eng::Ref<eng::GameObject> LookAtObject;

  void update() override;
  void onTriggerEnter(eng::GameObject& other) override;

 private:
  void finish();
};

}  // namespace game
