/*
 * Takes a level from its result to the next scene. Success and failure each start a timed sequence
 * on the director that ends in a box or window, whose buttons call the remaining methods. Moving
 * on after a win goes through startNext and progress, which clear the run's failure counter, then
 * raise and store the quest id. The paths share the world speed and the banner, so a change to one
 * box has to be checked against the buttons that leave it.
 */
#include "director/LevelOutcome.h"

#include "director/CLProgress.h"
#include "director/CutsceneCalls.h"
#include "director/HudPanels.h"
#include "director/LevelTable.h"
#include "director/Monetisation.h"
#include "director/PlayerStatus.h"
#include "director/PrefKeys.h"
#include "director/QuestManager.h"
#include "director/RunRecord.h"
#include "director/SavedNumbers.h"
#include "director/SceneNames.h"
#include "director/SceneRefs.h"
#include "director/TargetIcons.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"

namespace game {

using R = SceneRefs;

namespace {
RunRecord& runRecord(QuestManager& qm) { return qm.engine().service<RunRecord>(); }
}  // namespace

// ---------------------------------------------------------------- success

void LevelOutcome::succeed() {
  // Stopping the clock first keeps Timeleft from running out during the sequence's waits, which
  // would make runClock report a game over for a level already won.
  qm_.KeepTimming = false;
  qm_.startSequence(successRoutine(), "success");
  qm_.disableArrow();
}

eng::Sequence LevelOutcome::successRoutine() {
  co_await eng::wait(2);
  // With `celebration` false the sound and the second wait are skipped, so the box comes after 2 s
  // instead of 4. LevelTable sets it to true at each level start.
  if (qm_.celebration) {
    if (auto& sound = qm_.successSound) sound->playOneShot(sound->clip(), 1);
    co_await eng::wait(2);
  }
  showSuccessBox();
}

void LevelOutcome::showSuccessBox() {
  hud_.controlsOff();
  money_.sendEvent("Level Success : " + std::to_string(qm_.countnum));
  qm_.log().write("Level Success " + std::to_string(qm_.countnum));
  SavedNumbers::addCoins(qm_.prefs(), 100);
  R::setShown(qm_.successBox, true);
  money_.requestBanner();
  // Nearly stopped, not stopped: one second of world time takes 1000 real seconds.
  // nextFromSuccessBox and rateUs set it back to 1.
  qm_.setTimeScale(0.001);
}

void LevelOutcome::nextFromSuccessBox() {
  money_.hideBanner();
  qm_.setTimeScale(1);
  money_.showVideoAd();
  R::setShown(qm_.successBox, false);
  R::setShown(qm_.rateBox, false);
  startNext();
}

void LevelOutcome::homeFromSuccessBox() {
  money_.hideBanner();
  startNext();
  qm_.engine().scenes().load(scenes::kMainMenu);
}

void LevelOutcome::startNext() {
  runRecord(qm_).skipvalue = 0;
  progress();
}

void LevelOutcome::progress() {
  icons_.clear();
  // Has to run before the id is raised, as it reports the level just finished: with questId 4 it
  // gets 4, and 5 is stored below for the next start.
  if (auto* p = qm_.getComponent<CLProgress>()) p->updateLevel(prefkeys::kQuest, qm_.questId);
  qm_.questId = qm_.questId + 1;
  qm_.prefs().setInt(prefkeys::kQuest, qm_.questId);
  qm_.engine().scenes().load(scenes::kLevelSelection);
}

void LevelOutcome::rateUs() {
  R::setShown(qm_.rateBox, false);
  startNext();
  qm_.setTimeScale(1);
}

void LevelOutcome::hideRateUs() {
  R::setShown(qm_.rateBox, false);
  const int variant = qm_.levelno;
  // For these variants performPlayStart returned without its dialog, so closing the rate box is
  // what starts it. For others the box just closes.
  if (LevelTable::ratesFirst(variant)) CutsceneCalls::dialog(qm_, LevelTable::dialogOf(variant));
}

// ---------------------------------------------------------------- failure

void LevelOutcome::fail() {
  qm_.log().write("Gameover");
  qm_.death = true;
  hud_.controlsOff();
  if (auto& sound = qm_.failureSound) sound->playOneShot(sound->clip(), 1);
  money_.sendEvent("Level Failed" + std::to_string(qm_.countnum));
  hud_.tips();
  qm_.startSequence(failureRoutine(), "failure");
}

eng::Sequence LevelOutcome::failureRoutine() {
  co_await eng::nextFrame();
  auto& run = runRecord(qm_);
  // The counter picks the ending: the first failure finds 0, books the game-over panel and leaves
  // 1, so a second failure gets the skip offer. It is raised when the panel is booked, not when it
  // appears.
  if (run.skipvalue == 0) {
    qm_.invoke("showGameOver", 3, [this] { showGameOver(); });
    ++run.skipvalue;
  } else {
    qm_.invoke("SkipGameOver", 3, [this] { offerSkip(); });
  }
}

void LevelOutcome::showGameOver() {
  money_.requestBanner();
  qm_.setTimeScale(0.001);
  R::setShown(qm_.gameOver, true);
  R::setShown(qm_.Joystick, false);
  money_.sendEvent("Level Failed" + std::to_string(qm_.countnum));
  qm_.log().write("Level Failed " + std::to_string(qm_.countnum));
}

void LevelOutcome::offerSkip() {
  qm_.setTimeScale(0.001);
  R::setShown(qm_.SkipWindow, true);
}

// offerSkip has already slowed the world, so only the windows are swapped.
void LevelOutcome::declineSkip() {
  R::setShown(qm_.SkipWindow, false);
  R::setShown(qm_.gameOver, true);
}

// Unlike home and startNext, this leaves the failure counter alone, so a retry does not count as a
// fresh run.
void LevelOutcome::restart() {
  money_.hideBanner();
  money_.showInterstitial();
  qm_.prefs().setString(prefkeys::kScene, "MainScene");
  if (eng::GameObject* p = qm_.selectedPlayerRoot()) qm_.scene().destroy(p);
  qm_.engine().scenes().load(scenes::kLoading);
}

void LevelOutcome::home() {
  money_.hideBanner();
  runRecord(qm_).skipvalue = 0;
  // The id is stored without being raised, so the failed level remains the current one.
  qm_.prefs().setInt(prefkeys::kQuest, qm_.questId);
  qm_.engine().scenes().load(scenes::kMainMenu);
}

void LevelOutcome::revive() {
  if (eng::GameObject* p = qm_.selectedPlayer())
    if (auto* status = p->getComponentInChildren<PlayerStatus>(true)) status->revive();
  R::setShown(qm_.gameOver, false);
}

void LevelOutcome::showRateUsOnFailure(bool on) { R::setShown(qm_.RateUSOnFailed, on); }

void LevelOutcome::rateUsOnFailure() {
  money_.hideBanner();
  money_.openStorePage();
  qm_.setTimeScale(1);
}

}  // namespace game
