#pragma once
// The destination trigger's action (the pupil entered a trigger tagged "Trigger"):
// a second later the selected pupil object is removed, and in a level whose table
// entry says "destinationEndsLevel" (the bicycle ride, 12) the game goes straight on
// to the next level through the loading scene ("Quest" = next, "Scene" = "CutScene"),
// without a success box, coins or progress counters.

#include <vector>

#include "engine/core/Component.h"

namespace game {

class PointsAndDestinations : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  int questId = 0;
  ObjectRef player;
  ObjectRef destination;                 // not used
  std::vector<ObjectRef> successPoints;  // not used

  void Action();

 private:
  eng::Sequence arrive(int level, ObjectRef pupil);
};

}  // namespace game
