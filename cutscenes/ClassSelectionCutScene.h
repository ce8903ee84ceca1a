#pragma once
// The arrival shown the first time the class-selection scene opens. On start it
// hides the door hint; then, while the stored "Tutorial" is 1, it writes 0 there,
// puts the pupil on its start spot, shows the school surroundings and plays the bus
// arrival, ending on the door hint (the class-selection touch handler then starts
// the pupil's walk). Otherwise it shows the class-selection board and hides the
// surroundings. The fade is `fade`, or the scene's Fadeinout when none is assigned.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class Fadeinout;

class ClassSelectionCutScene : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;
  static constexpr const char* kTutorialKey = "Tutorial";

  ObjectRef Hero;      // carries the WaypointMover
  ObjectRef HeroAnim;  // carries the pupil's Animator
  ObjectRef BusModel;  // carries an ObjectMove
  std::vector<ObjectRef> Cameras;
  std::vector<ObjectRef> Kids;
  ObjectRef HeroPosition, DoorInstruction, ClassInstruction, ClassSelectionPanel, Env;
  // Assigned in the scene, not used by the arrival.
  ObjectRef MainCam, HeroFinalPosition, tutorial;
  eng::Ref<Fadeinout> fade;

  void start() override;

 private:
  eng::Sequence arrival();
};

}  // namespace game
