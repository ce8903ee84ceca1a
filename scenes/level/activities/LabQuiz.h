#pragma once
// The lab's formula quiz: the ChemistryLab on the director, its bottles along the
// back of the level-21 bench (named as their elements, shown while a question offers
// them), the formula panel at the top of the HUD with the question, the count and
// the goal, the "Formula quiz" start button and the four bottle buttons under it.
// The formula table is assets/data/formulas.json.

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace scenes::level {

class LabQuiz {
 public:
  static void build(eng::Scene& scene, eng::GameObject& director, eng::GameObject* hudCanvas);
};

}  // namespace scenes::level
