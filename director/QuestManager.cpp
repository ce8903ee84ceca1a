/*
 * Runs one level of the scene by keeping shared state and handing each job to a part: timer and
 * targets, outcome, pause, HUD, or ads. The start routine resets the scene and flags, then lets
 * the level table configure the stored level, and Startok begins play. From then on the frame
 * update tallies targets, handles the Back key and checks for the end of the level. Reports from
 * activities, by object or by name, end in one count call on the run part. The remaining
 * operations are mostly thin forwards, so their behaviour is changed in the parts, which read and
 * write the public fields here.
 */
#include "director/QuestManager.h"

#include "director/CanvasScript.h"
#include "director/LevelTable.h"
#include "director/PlayerController.h"
#include "director/PlayerSelection.h"
#include "director/PrefKeys.h"
#include "director/PupilMaterial.h"
#include "director/Quests.h"
#include "director/RunRecord.h"
#include "director/SavedNumbers.h"
#include "director/SceneRefs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"

namespace game {

using R = SceneRefs;

// The parts are built in the order the header declares them, which matches this list:
// monetisation_ must exist before the HUD, outcome and pause parts take it, and icons_ before
// run_. They are declared after the public fields, so those fields already exist when a part
// receives *this.
QuestManager::QuestManager()
    : target(std::make_shared<const std::vector<std::string>>(9)),
      Amount(std::make_shared<const std::vector<int>>(12, 0)),
      playerList(3),
      animals(3),
      monetisation_(*this),
      hud_(*this, monetisation_),
      icons_(*this),
      run_(*this, icons_),
      outcome_(*this, hud_, icons_, monetisation_),
      pause_(*this, hud_, monetisation_) {}

// ---------------------------------------------------------------- start and frame

void QuestManager::start() {
  pausechecking = true;
  const int stored = prefs().getInt(prefkeys::kQuest);
  // Level 14 takes the first texture and the other levels the second: with the default list, 14
  // gives "PupilSportsTexture" and 3 gives "PupilUniformTexture". The size check keeps both
  // indices valid.
  if (PlayerTextureChange && textures.size() >= 2)
    PlayerTextureChange->mainTexture = textures[stored == 14 ? 0 : 1];
  monetisation_.loadInterstitial();
  auto& run = engine().service<RunRecord>();
  // Only a zero is raised to 1, so a count already under way survives a reload of the level.
  if (run.counting == 0) run.counting = 1;

  R::setShown(Guitar, false);
  R::setTag(WhiteBoard, "Nothing");
  R::setTag(Table, "Nothing");
  R::setShown(Bag, false);
  for (auto& m : LevelCutSceneModels) R::setShown(m, false);
  R::setShown(NotifyPanel, false);
  Timeleft = 120;
  Gameover = true;
  for (auto& z : ZoneEnimies) R::setShown(z, false);

  // The total is refreshed from the stored coins before ShowScore, so the display is asked to draw
  // from the current value.
  TotalScore = SavedNumbers::coins(prefs());
  ShowScore();

  engine().service<eng::Application>().setOrientation(eng::ScreenOrientation::LandscapeLeft);
  celebrate = false;
  death = false;
  R::setShown(CutSceneCam, false);

  if (auto* cs = scene().findObjectOfType<CanvasScript>()) canvasScript = cs->ref<CanvasScript>();
  lastQuest = false;

  R::setShown(gameOver, false);
  // Comes after the resets above, so whatever the level table shows, tags or sets for this level
  // is not hidden or overwritten by them.
  getQuest(stored);
  log().write("Level no check : " + std::to_string(stored));
}

// The clock part runs on each update, even before play; the Back key and the target check wait for
// startQuest. The key "l" clears counter at any time, but completes the targets only once play has
// started. The final reset keeps one frame's count from leaking into the next.
void QuestManager::update() {
  run_.runClock();
  startok = true;
  auto& input = engine().service<eng::Input>();
  if (input.getKeyDown("l")) counter = 0;
  if (!startQuest) return;
  run_.tallyFinished();
  pause_.handleBackKey();
  if (input.getKeyDown("l")) run_.completeAll();
  run_.checkTargets();
  counter = 0;
}

std::string QuestManager::formatTime(float seconds) { return LevelRun::formatTime(seconds); }

// ---------------------------------------------------------------- targets

void QuestManager::targetKilled(eng::GameObject* targetObject) {
  // The object's name is the key that is counted, so renaming a scene object changes which target
  // it counts for. A null object is ignored.
  if (targetObject) run_.count(targetObject->name());
}

// The report object must outlive targetKilled, which reads its name; destroying it afterwards
// keeps reports from piling up in the scene.
void QuestManager::reportSuccess() {
  eng::GameObject* report = scene().create("Success");
  targetKilled(report);
  scene().destroy(report);
}

// Reports by name need no object; reached and consumed count identically.
void QuestManager::reached(const std::string& targetName) { run_.count(targetName); }
void QuestManager::consumed(const std::string& targetName) { run_.count(targetName); }
void QuestManager::showTargets() { icons_.show(); }

// ---------------------------------------------------------------- HUD switches

void QuestManager::ControlsOff() { hud_.controlsOff(); }
void QuestManager::ControlsOn() { hud_.controlsOn(); }
void QuestManager::hideGUI() { hud_.hideGUI(); }
void QuestManager::showGUI() { hud_.showGUI(); }
void QuestManager::ShowScore() { hud_.showScore(); }
void QuestManager::UpdateScore(int points) { hud_.updateScore(points); }
void QuestManager::Tips() { hud_.tips(); }

// ---------------------------------------------------------------- set-up and play

void QuestManager::getQuest(int id) { LevelTable::getQuest(*this, id); }

// Leaves the info box and begins play. The analytics number is one-based: questId 0 logs
// "checking1" and sends "Level Play1".
void QuestManager::Startok() {
  monetisation_.hideBanner();
  countnum = questId + 1;
  log().write("checking" + std::to_string(countnum));
  monetisation_.sendEvent("Level Play" + std::to_string(countnum));
  monetisation_.showInterstitial();
  // Cleared before playStart, so a value the level table sets there stands.
  KeepTimming = false;
  LevelTable::playStart(*this, levelno);
  R::setShown(info, true);
  R::setShown(Pause, true);
  R::setShown(infoBox, false);
  if (eng::GameObject* p = selectedPlayerRoot()) p->setTag("Player");
  // Play starts at normal speed whatever time scale was set before.
  setTimeScale(1);
  startSequence(cameraHandOver(), "cameraHandOver");
}

// Switches the chase behaviour off for 0.05 seconds and on again. The local copy makes both steps
// act on the same component, even if chaseCamera is reassigned during the wait.
eng::Sequence QuestManager::cameraHandOver() {
  eng::Ref<eng::Component> chase = chaseCamera;
  if (chase) chase->setEnabled(false);
  co_await eng::wait(0.05);
  // Tested again because the component may have gone while the sequence was waiting.
  if (chase) chase->setEnabled(true);
}

// Turns the selected pupil's arrow towards the point's position at the time of the call; a moving
// goal needs repeated calls. Nothing happens when either object is absent.
void QuestManager::setArrowDirection(eng::GameObject* point) {
  eng::GameObject* a = selectedArrow();
  if (a && point) a->transform().lookAt(point->transform().position());
}

void QuestManager::disableArrow() {
  if (eng::GameObject* a = selectedArrow()) a->setActive(false);
}

// ---------------------------------------------------------------- success and failure

void QuestManager::questSuccessfull() { outcome_.succeed(); }
void QuestManager::showSuccessBox() { outcome_.showSuccessBox(); }
void QuestManager::hideSuccessStartNext() { outcome_.nextFromSuccessBox(); }
void QuestManager::HomeSuccess() { outcome_.homeFromSuccessBox(); }
void QuestManager::startNext() { outcome_.startNext(); }
// Skipping takes exactly the same path as startNext.
void QuestManager::SkipLevel() { outcome_.startNext(); }
void QuestManager::questProgression() { outcome_.progress(); }
void QuestManager::RateUs() { outcome_.rateUs(); }
void QuestManager::HideRateus() { outcome_.hideRateUs(); }

// Three names differ only in case or kind: GameOver() reports a failure, Gameover is a flag and
// gameOver is a scene object.
void QuestManager::GameOver() { outcome_.fail(); }
void QuestManager::showGameOver() { outcome_.showGameOver(); }
void QuestManager::SkipGameOver() { outcome_.offerSkip(); }
void QuestManager::SkipNo() { outcome_.declineSkip(); }
void QuestManager::Restart() { outcome_.restart(); }
void QuestManager::Home() { outcome_.home(); }
void QuestManager::Revive() { outcome_.revive(); }
void QuestManager::RateusPanel() { outcome_.showRateUsOnFailure(true); }
void QuestManager::ResumeRateusFailed() { outcome_.showRateUsOnFailure(false); }
void QuestManager::RateUS_OnFailed() { outcome_.rateUsOnFailure(); }

void QuestManager::AddPembrick() {
  hud_.playButtonSound();
  monetisation_.openPembrickPage();
}

// ---------------------------------------------------------------- pause

void QuestManager::PauseMenu() { pause_.pause(); }
void QuestManager::Resume() { pause_.resume(); }

// ---------------------------------------------------------------- HUD dialogs

void QuestManager::showInfoBox(const std::string& statement, int /*quest*/) { hud_.showInfoBox(statement); }
void QuestManager::OpenInfoPanel() { hud_.openInfoPanel(); }
void QuestManager::CloseInfoPanel() { hud_.closeInfoPanel(); }
void QuestManager::NotifyPanelOff() { hud_.notifyPanelOff(); }
void QuestManager::showEat() { hud_.showEat(); }
void QuestManager::hideEat() { hud_.hideEat(); }
void QuestManager::questiontutorialfunction() { hud_.questionTutorial(); }
void QuestManager::CountdowntoStart() { hud_.countdownToStart(); }
void QuestManager::gameCompleted() { hud_.gameCompleted(); }

// The three lesson starters share one HUD routine and differ only in the panel, the lesson kind
// and the name they pass.
void QuestManager::MultipleChoiceStart() {
  hud_.startLesson(MultipleChoicePanel, HudPanels::Lesson::Quiz, "MultipleChoiceStart");
}

void QuestManager::AnimalGuessStart() {
  hud_.startLesson(AnimalGuessPanel, HudPanels::Lesson::Guess, "AnimalGuessStart");
}

void QuestManager::OnLevelSelection() {
  hud_.startLesson(LevelSelectionPanel, HudPanels::Lesson::PanelOnly, "OnLevelSelection");
}

// ---------------------------------------------------------------- helpers

int QuestManager::playerNumber() const { return engine().service<PlayerSelection>().count; }

// This list, playerList and arrow are indexed by the same player number, so their entries must
// stay in the same pupil order.
eng::GameObject* QuestManager::selectedPlayer() const { return R::at(players, playerNumber()); }

eng::GameObject* QuestManager::selectedPlayerRoot() const { return R::at(playerList, playerNumber()); }

eng::GameObject* QuestManager::selectedArrow() const { return R::at(arrow, playerNumber()); }

Quests* QuestManager::quests() const { return getComponent<Quests>(); }

// With 15 rows, questId 14 gives false and 15 gives true. Without a Quests companion the answer is
// false. The cast keeps the comparison signed, so a negative questId does not count as past the
// end.
bool QuestManager::pastLastQuest() const {
  const Quests* q = quests();
  return q && questId >= int(q->allQuests.size());
}

// Prefers the assigned component. The cast is needed because the reference is held as a plain
// eng::Component; if it is empty or of another type, the scene is searched on each call.
PlayerController* QuestManager::playerController() const {
  if (playerClassComponent)
    if (auto* pc = dynamic_cast<PlayerController*>(playerClassComponent.get())) return pc;
  return scene().findObjectOfType<PlayerController>();
}

void QuestManager::setTimeScale(double s) { eng::Component::time().setTimeScale(s); }

}  // namespace game
