#pragma once
// The lessons' on-screen panels: the quiz board inside the director's
// MultipleChoicePanel, the picture quiz inside its AnimalGuessPanel (answer buttons
// named SelectOptionA .. D, the second set suffixed "AnimalGuessPanel"), and the rhythm
// panel "ExercisePanel" on the HUD canvas with one button per rhythm button name.

namespace eng {
class GameObject;
}

namespace game {
class AnimalGuess;
class Exercise;
class MultipleChoice;
}  // namespace game

namespace scenes::level {

class ActivityPanels {
 public:
  static void buildQuiz(eng::GameObject& panel, game::MultipleChoice& quiz);
  static void buildGuess(eng::GameObject& panel, game::AnimalGuess& guess);
  static void buildRhythm(eng::GameObject& hudCanvas, game::Exercise& rhythm);
};

}  // namespace scenes::level
