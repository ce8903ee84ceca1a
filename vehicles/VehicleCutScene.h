#pragma once
// A vehicle driving into this volume takes the main camera away from the camera rig
// (its brain off) for the vehicle's cut-in view; driving out hides that view and
// the ball-hit buttons and sets the time scale back to 1.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

namespace game {

class QuestManager;

class VehicleCutScene : public eng::Component {
 public:
  eng::Ref<QuestManager> questM;
  eng::Ref<eng::GameObject> BallHitButton;
  std::vector<eng::Ref<eng::GameObject>> BallHitButtons;
  eng::Ref<eng::GameObject> CutSceneCamera, VehicleHitFirst;

  void onTriggerEnter(eng::GameObject& other) override;
  void onTriggerExit(eng::GameObject& other) override;
};

}  // namespace game
