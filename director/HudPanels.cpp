/*
 * Shows, hides and relabels the level's on-screen controls and panels through the director's scene
 * references, so the state it changes lives on the director and in the saved preferences. Steps
 * that take time are coroutines started on the director under a name; after a wait they read the
 * director's fields again, so those may have changed meanwhile. The info box and the info panel
 * request the banner as they open, and closing the info panel hides it and puts the world back to
 * normal speed.
 */
#include "director/HudPanels.h"

#include "director/CutsceneCalls.h"
#include "director/GuessActivity.h"
#include "director/Monetisation.h"
#include "director/PlayerController.h"
#include "director/PrefKeys.h"
#include "director/PupilControls.h"
#include "director/QuestManager.h"
#include "director/Quests.h"
#include "director/QuizActivity.h"
#include "director/RaceBike.h"
#include "director/SavedNumbers.h"
#include "director/SceneRefs.h"
#include "director/UiStrings.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace game {

using R = SceneRefs;

const std::string& HudPanels::text(const char* key) const { return uiText(qm_.engine(), key); }

// ---------------------------------------------------------------- switches and coins

void HudPanels::controlsOff() {
  // The tags go with the widgets: code that looks for "MultipleChoice" or "Table" no longer
  // matches these two objects while the controls are off.
  R::setTag(qm_.WhiteBoard, "Nothing");
  R::setTag(qm_.Table, "Nothing");
  for (auto* o : {&qm_.CFPP, &qm_.Joystick, &qm_.Scorebar, &qm_.Healthbar, &qm_.Pause, &qm_.info})
    R::setShown(*o, false);
  if (qm_.canvas) qm_.canvas->setEnabled(false);
}

// Not an exact inverse of controlsOff: the joystick and health bar end up hidden, and CFPP, the
// score bar and the table's tag stay as they were. A caller that needs the table sets its tag
// itself, as closeInfoPanel does.
void HudPanels::controlsOn() {
  R::setTag(qm_.WhiteBoard, "MultipleChoice");
  R::setShown(qm_.Pause, true);
  R::setShown(qm_.info, true);
  R::setShown(qm_.Joystick, false);
  R::setShown(qm_.Healthbar, false);
  if (qm_.canvas) qm_.canvas->setEnabled(true);
}

void HudPanels::hideGUI() {
  controlsOff();
  if (auto* c = qm_.getComponent<PupilControls>()) c->disableComponents();
}

void HudPanels::showGUI() {
  controlsOn();
  if (auto* c = qm_.getComponent<PupilControls>()) c->enableComponents();
}

void HudPanels::showScore() {
  if (qm_.ScoreText) qm_.ScoreText->text = std::to_string(qm_.TotalScore);
}

void HudPanels::updateScore(int points) {
  qm_.TotalScore = SavedNumbers::addSaturated(qm_.TotalScore, points);
  // Copied from the new total rather than raised by `points`, so both fields agree after each
  // call: a total of 40 and 10 points give 50 in both.
  qm_.ScorePoints = qm_.TotalScore;
  showScore();
}

void HudPanels::tips() {
  if (qm_.PauseText) qm_.PauseText->text = text("director.tip");
}

void HudPanels::playButtonSound() {
  if (qm_.ButtonSound) qm_.ButtonSound->playOneShot(qm_.ButtonSound->clip(), 0.7f);
}

// ---------------------------------------------------------------- dialogs

void HudPanels::showInfoBox(const std::string& statement) {
  R::setShown(qm_.infoBox, true);
  R::writeText(qm_.infoBox.get(), statement);
  qm_.log().write("Info box: " + statement);
  money_.requestBanner();
}

void HudPanels::openInfoPanel() {
  R::setTag(qm_.WhiteBoard, "Nothing");
  R::setTag(qm_.Table, "Nothing");
  playButtonSound();
  R::setShown(qm_.Pause, false);
  R::setShown(qm_.info, false);
  R::setShown(qm_.questInfoPanel, true);
  money_.requestBanner();
  Quests* q = qm_.quests();
  // Without a Quests component an empty string is written, so the panel does not go on showing an
  // earlier quest.
  R::writeText(qm_.questInfoPanel.get(), q ? q->quest : std::string());
}

void HudPanels::closeInfoPanel() {
  money_.hideBanner();
  // Sets full speed whatever the scale was before, so closing the panel also ends a slowdown set
  // elsewhere.
  qm_.setTimeScale(1);
  R::setTag(qm_.WhiteBoard, "Nothing");
  R::setTag(qm_.Table, "Table");
  controlsOn();
  R::setShown(qm_.questInfoPanel, false);
}

void HudPanels::notifyPanelOff() { qm_.startSequence(notifyClose(), "NotifyPanelOff"); }

eng::Sequence HudPanels::notifyClose() {
  co_await eng::wait(2);
  // The strip is hidden before its text is emptied, so it does not go blank on screen.
  R::setShown(qm_.NotifyPanel, false);
  if (qm_.NotifyText) qm_.NotifyText->text = "";
}

void HudPanels::showEat() {
  PlayerController* pc = qm_.playerController();
  // Without a player controller neither the flag nor the button changes. hideEat later removes the
  // button alone and leaves `eats` as it is.
  if (!pc) return;
  pc->eats = true;
  R::setShown(qm_.Eat, true);
}

void HudPanels::hideEat() { R::setShown(qm_.Eat, false); }

void HudPanels::questionTutorial() {
  // Read before the 1 is stored below: a stored 0 shows the hint, and the next call finds 1 and
  // hides it. Any other value leaves the panel as it is.
  const int seen = qm_.prefs().getInt(prefkeys::kQuestion);
  if (seen == 1) R::setShown(qm_.questiontutorial, false);
  if (seen == 0) R::setShown(qm_.questiontutorial, true);
  qm_.prefs().setInt(prefkeys::kQuestion, 1);
}

// ---------------------------------------------------------------- timed panels

void HudPanels::countdownToStart() { qm_.startSequence(countdown(), "CountdowntoStart"); }

eng::Sequence HudPanels::countdown() {
  co_await eng::wait(1);
  auto& display = qm_.countdownDisplay;
  if (display) display->gameObject().setActive(true);
  for (;;) {
    // Fixed before the wait, so the loop leaves only after the go text has had its second. From 3
    // the display runs 3, 2, 1, go, one second each; a start at 0 or below goes straight to the go
    // text.
    const bool go = qm_.countdownTime <= 0;
    if (display) display->text = go ? text("director.go") : std::to_string(qm_.countdownTime);
    co_await eng::wait(1);
    if (go) break;
    --qm_.countdownTime;
  }
  if (display) display->gameObject().setActive(false);
  if (qm_.bikecheck)
    if (auto* bike = qm_.bikecheck->getComponentInChildren<RaceBike>(true)) bike->moving = true;
  R::setShown(qm_.Bikecontrolls, true);
  // LevelRun::runClock takes time off Timeleft only while this is true, so switching it on here
  // keeps the countdown itself from costing level time.
  qm_.KeepTimming = true;
  R::setShown(qm_.TimerBar, true);
}

void HudPanels::startLesson(eng::Ref<eng::GameObject> panel, Lesson lesson, const char* name) {
  // The panel reference is moved into the coroutine's own parameter, so it stays valid across the
  // wait after this call has returned.
  qm_.startSequence(lessonStart(std::move(panel), lesson), name);
}

eng::Sequence HudPanels::lessonStart(eng::Ref<eng::GameObject> panel, Lesson lesson) {
  CutsceneCalls::fade(qm_);
  co_await eng::wait(1);
  if (qm_.canvas) qm_.canvas->setEnabled(true);
  R::setShown(panel, true);
  // The panel is already shown when the activity asks its first question. PanelOnly matches
  // neither test, so nothing more happens for it.
  if (lesson == Lesson::Quiz)
    if (auto* quiz = qm_.getComponent<QuizActivity>()) quiz->Question();
  if (lesson == Lesson::Guess)
    if (auto* guess = qm_.getComponent<GuessActivity>()) guess->Question();
}

void HudPanels::gameCompleted() {
  R::writeText(qm_.gameOverPanel.get(), text("director.gameCompleted"));
  playPanelClip("GameOver_Open");
  qm_.startSequence(gameComplete(), "gameComplete");
}

// Timed from the opening clip: at 3 s the panel behind is hidden and the second text replaces the
// first, at 5 s the closing clip plays.
eng::Sequence HudPanels::gameComplete() {
  co_await eng::wait(3);
  R::setShown(qm_.panel, false);
  R::writeText(qm_.gameOverPanel.get(), text("director.robotRules"));
  co_await eng::wait(2);
  playPanelClip("GameOver_Close");
  co_await eng::wait(2);
}

void HudPanels::playPanelClip(const char* clip) {
  if (qm_.gameOverPanel)
    if (auto* anim = qm_.gameOverPanel->getComponent<eng::Animator>()) anim->play(clip);
}

}  // namespace game
