#pragma once
// The classroom lessons' part of the level scene: the lesson components on the
// director's object (touch router, board quiz, picture quiz, rhythm classes,
// chemistry practical) with their content tables from assets/data/, the quiz and
// guessing panels inside the director's MultipleChoicePanel and AnimalGuessPanel, the
// rhythm panel on the HUD canvas, the chemistry sets on the lab table, the classmates
// of the rhythm classes, and the lessons' sounds.
//
// Call once, after the director's areas and HUD exist (the white board "WhiteBoard",
// the lab "ChemistryClass" with its "Table", the rhythm rooms "ExerciseClass" and
// "DanceClass", the teachers "TeacherLevel<n>Animator") and before the cutscenes are
// wired. Missing areas only leave their lesson's objects out. A malformed content
// table is one log line naming the file and entry; that lesson then has no content.

#include <string>
#include <vector>

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace scenes::level {

struct ActivityAnchors {
  eng::GameObject* director = nullptr;   // the QuestManager's object
  eng::GameObject* hudCanvas = nullptr;  // the HUD canvas the director switches
};

class ClassroomActivities {
 public:
  // The rhythm lessons' buttons, named as the pattern table names them.
  static const std::vector<std::string>& rhythmButtons();
  // The rhythm moves: bool parameters of the classmates' and the pupil's controllers.
  static const std::vector<std::string>& rhythmMoves();
  // The practical's touchable bottles ("Hcl", "Iodine", "Zinc", "Sodium" and others).
  static const std::vector<std::string>& bottles();

  static void build(eng::Scene& scene, const ActivityAnchors& anchors);
};

}  // namespace scenes::level
