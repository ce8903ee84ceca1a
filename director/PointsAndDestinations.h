#pragma once
// The destination trigger's action (the pupil entered a trigger tagged "Trigger"):
// a second later the selected pupil object is removed, and in level 12 the game goes
// straight on to level 13 through the loading scene ("Quest" = 13, "Scene" =
// "CutScene"), without a success box, coins or progress counters.

#include <vector>

#include "engine/core/Component.h"

namespace game {

class PointsAndDestinations : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  static constexpr int kRideLevel = 12;

  int questId = 0;
  ObjectRef player;
  ObjectRef destination;                // not used
  std::vector<ObjectRef> successPoints;  // not used

  void Action();

 private:
  eng::Sequence arrive(int level, ObjectRef pupil);
};

}  // namespace game
