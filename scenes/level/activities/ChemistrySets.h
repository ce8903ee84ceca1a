#pragma once
// The chemistry practical's objects in the lab: the three experiment set-ups, the
// touchable bottles (each with a box collider and its pouring animation), the water
// tagged "Element3", the table set-ups, and the smoke, fire and mixed-chemical effects
// with their "22" twins at the second table.

namespace eng {
class GameObject;
}

namespace game {
class ChemistryPracticle;
}

namespace scenes::level {

class ChemistrySets {
 public:
  static void build(eng::GameObject& lab, eng::GameObject& table, game::ChemistryPracticle& chem);
};

}  // namespace scenes::level
