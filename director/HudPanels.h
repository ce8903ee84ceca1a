#pragma once
// The level HUD as the director switches it: the controls on and off, the coin
// display, the pause tip, the info box and info panel, the notify strip, the eat
// button, the quiz's one-time hint tutorial, the race's start countdown, the fade
// into a lesson's panel and the game-complete panel. It works on the director's scene
// references; a missing one makes that one step a no-op.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace eng {
class GameObject;
}

namespace game {

class Monetisation;
class QuestManager;

class HudPanels {
 public:
  // What an activity start shows after the fade: the quiz, the guessing game, or
  // only its panel.
  enum class Lesson { Quiz, Guess, PanelOnly };

  HudPanels(QuestManager& qm, Monetisation& money) : qm_(qm), money_(money) {}

  void controlsOff();
  void controlsOn();
  void hideGUI();
  void showGUI();
  void showScore();
  void updateScore(int points);
  void tips();
  void playButtonSound();

  void showInfoBox(const std::string& statement);
  void openInfoPanel();
  void closeInfoPanel();
  void notifyPanelOff();
  void showEat();
  void hideEat();
  void questionTutorial();
  void countdownToStart();
  void startLesson(eng::Ref<eng::GameObject> panel, Lesson lesson, const char* name);
  void gameCompleted();

 private:
  const std::string& text(const char* key) const;
  void playPanelClip(const char* clip);

  eng::Sequence notifyClose();
  eng::Sequence countdown();
  eng::Sequence lessonStart(eng::Ref<eng::GameObject> panel, Lesson lesson);
  eng::Sequence gameComplete();

  QuestManager& qm_;
  Monetisation& money_;
};

}  // namespace game
