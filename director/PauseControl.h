#pragma once
// Pause and resume of a level: the pause button and the Back key open the pause
// window with the world stopped (time scale 0) and the controls off; resume puts the
// world and the controls back. Back pressed while a target is already finished
// resumes instead of pausing.

namespace game {

class HudPanels;
class Monetisation;
class QuestManager;

class PauseControl {
 public:
  PauseControl(QuestManager& qm, HudPanels& hud, Monetisation& money) : qm_(qm), hud_(hud), money_(money) {}

  // The Back key, tested every frame while the target check runs.
  void handleBackKey();
  void pause();
  void resume();

 private:
  QuestManager& qm_;
  HudPanels& hud_;
  Monetisation& money_;
};

}  // namespace game
