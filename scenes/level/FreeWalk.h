#pragma once
// The free walk that follows the last level: once the game-complete notice has
// closed (a stored level past the last quest row), the pupil stands in the school
// yard with the walking controls, the health bar and the following camera, and may
// wander the school as long as they like. Footprints and the endless ground follow
// the pupil as everywhere, and the pupil has its special powers. A desktop player
// dragging the mouse over the world to look round has the cursor locked for the
// drag (LockMouseC on a look object that lives as long as the drag). It keeps the health bar up while
// walking, since the director's ControlsOn hides it whenever a panel closes.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/kits/FollowCamera.h"

namespace game {
class QuestManager;
class TPSCameraC;
}  // namespace game

namespace scenes::level {

class FreeWalk : public eng::Component {
 public:
  // The game-complete notice: 3 s, 2 s and the 2 s close.
  static constexpr double kStartAfter = 7;
  static constexpr const char* kHello = "Free walk! Explore the school.";
  static constexpr double kGreeting = 4;
  static constexpr double kOfferFlight = 0.1;

  eng::Ref<game::QuestManager> director;
  eng::Ref<eng::GameObject> controls;  // the pupil's on-screen controls
  eng::Ref<eng::FollowCamera> camera;
  eng::Ref<game::TPSCameraC> look;
  eng::Ref<eng::GameObject> start;   // where the walk begins
  eng::Ref<eng::GameObject> ground;  // the grass to walk on beyond the areas' floors
  eng::Ref<eng::GameObject> school;  // the building's solid block, walked round
  eng::Ref<eng::GameObject> powerButtons;
  // Behind and a little above the pupil, looking down on the path ahead.
  eng::FollowView walkView{4.5f, 2.4f, 16, 0};

  bool walking() const { return walking_; }

  void update() override;
  void lateUpdate() override;

 private:
  bool gameComplete() const;
  void begin();
  void openSchool() const;
  void tidyHud() const;
  void placePupil(eng::GameObject& pupil) const;
  void greet();
  void lockForLook();

  eng::Ref<eng::GameObject> mouseLook_;
  bool walking_ = false;
  double waited_ = 0;
};

}  // namespace scenes::level
