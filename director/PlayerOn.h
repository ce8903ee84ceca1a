#pragma once
// Binds the player rig to the chosen pupil model when it first becomes active: the
// attack trigger animates `Players[Count]`, the animation driver drives `Anim[Count]`,
// the status spawns `PlayersDeadBody[Count]` on death; and the touch controls get
// the walking layout (zones 0, 4, 7, 10, 11 hidden; 1, 2, 3, 5, 6 shown; 8 and 9 as
// they were). An index beyond a list leaves that one binding as it was.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Animator;
class TouchController;
}  // namespace eng

namespace game {

class PlayerOn : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  std::vector<ObjectRef> Players;
  std::vector<eng::Ref<eng::Animator>> Anim;
  // Templates of the death bodies, one per model.
  std::vector<std::string> PlayersDeadBody;
  int Count = 0;
  ObjectRef Hero;
  eng::Ref<eng::TouchController> Cfpp;

  void awake() override;

 private:
  void bindHero();
  void layoutZones();
};

}  // namespace game
