#pragma once
// How a level ends. Success: 2 s, the success sound, 2 s, then the success box (+100
// stored coins, the world at 0.001 speed); next, home or the rate box raise the
// progress, store the next level and leave the scene. Failure: the failure sound,
// then 3 s later the game-over panel the first time since the run's failure counter
// was cleared and the skip offer after that; restart, home, revive and the rate-us
// offer of the failure panel.

#include "engine/core/Sequence.h"

namespace game {

class HudPanels;
class Monetisation;
class QuestManager;
class TargetIcons;

class LevelOutcome {
 public:
  LevelOutcome(QuestManager& qm, HudPanels& hud, TargetIcons& icons, Monetisation& money)
      : qm_(qm), hud_(hud), icons_(icons), money_(money) {}

  // ---- Success ----
  void succeed();
  void showSuccessBox();
  void nextFromSuccessBox();
  void homeFromSuccessBox();
  void startNext();
  void progress();
  void rateUs();
  void hideRateUs();

  // ---- Failure ----
  void fail();
  void showGameOver();
  void offerSkip();
  void declineSkip();
  void restart();
  void home();
  void revive();
  void showRateUsOnFailure(bool on);
  void rateUsOnFailure();

 private:
  eng::Sequence successRoutine();
  eng::Sequence failureRoutine();

  QuestManager& qm_;
  HudPanels& hud_;
  TargetIcons& icons_;
  Monetisation& money_;
};

}  // namespace game
