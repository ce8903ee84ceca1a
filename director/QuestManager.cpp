#include "director/QuestManager.h"

#include <cfenv>
#include <cmath>
#include <cstdio>

#include "director/CLProgress.h"
#include "director/CanvasScript.h"
#include "director/CutsceneCalls.h"
#include "director/GuessActivity.h"
#include "director/LevelTable.h"
#include "director/PlayerController.h"
#include "director/PlayerSelection.h"
#include "director/PlayerStatus.h"
#include "director/PrefKeys.h"
#include "director/SavedNumbers.h"
#include "director/PupilControls.h"
#include "director/PupilMaterial.h"
#include "director/QuizActivity.h"
#include "director/RaceBike.h"
#include "director/Quests.h"
#include "director/RunRecord.h"
#include "director/SceneRefs.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Advertising.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/UrlHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "director/SceneNames.h"
#include "director/VideoAds.h"

namespace game {

using R = SceneRefs;

QuestManager::QuestManager()
    : target(std::make_shared<std::vector<std::string>>(9)),
      Amount(std::make_shared<std::vector<int>>(12, 0)),
      playerList(3),
      animals(3) {}

// ---------------------------------------------------------------- start and frame

void QuestManager::start() {
  pausechecking = true;
  const int stored = prefs().getInt(prefkeys::kQuest);
  if (PlayerTextureChange && textures.size() >= 2)
    PlayerTextureChange->mainTexture = textures[stored == 14 ? 0 : 1];
  engine().service<eng::Advertising>().loadInterstitial();
  auto& run = engine().service<RunRecord>();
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

  TotalScore = SavedNumbers::coins(prefs());
  ShowScore();

  engine().service<eng::Application>().setOrientation(eng::ScreenOrientation::LandscapeLeft);
  celebrate = false;
  death = false;
  R::setShown(CutSceneCam, false);

  if (auto* cs = scene().findObjectOfType<CanvasScript>()) canvasScript = cs->ref<CanvasScript>();
  lastQuest = false;

  R::setShown(gameOver, false);
  getQuest(stored);
  log().write("Level no check : " + std::to_string(stored));
}

void QuestManager::update() {
  if (KeepTimming) Timeleft -= eng::Component::time().deltaTime();
  if (TimerText) TimerText->text = formatTime(Timeleft);
  if (Timeleft <= 0 && Gameover) {
    log().write("GameOver");
    Gameover = false;
    KeepTimming = false;
    Timeleft = 0;
    GameOver();
  }
  startok = true;
  auto& input = engine().service<eng::Input>();
  if (input.getKeyDown("l")) counter = 0;
  if (!startQuest) return;
  for (int a : *Amount)
    if (a == 0) ++counter;
  handleBackKey();
  if (input.getKeyDown("l")) {
    startQuest = true;
    counter = int(Amount->size());
  }
  checkTargets();
  counter = 0;
}

void QuestManager::handleBackKey() {
  if (!pausechecking || !engine().service<eng::Input>().getKeyDown("escape")) return;
  if (pause || counter > 1) {
    Resume();
    pause = false;
  } else {
    pause = true;
    PauseMenu();
  }
}

void QuestManager::checkTargets() {
  if (counter != int(Amount->size()) || questId < 0 || questId > 26) return;
  startQuest = false;
  logSuccess();
  questSuccessfull();
}

void QuestManager::logSuccess() const {
  switch (questId) {
    case 5: log().write("level one success"); break;
    case 1:
    case 19:
      log().write("level two success");
      log().write("ok");
      break;
    case 2: log().write("level three success"); break;
    case 3: log().write("level four success"); break;
    case 4: log().write("level five success"); break;
    case 0: log().write("level six success"); break;
    case 21: log().write("level 21 success"); break;
    case 23: log().write("level 23 success"); break;
    case 24: log().write("level 25 success"); break;
    default: break;
  }
}

std::string QuestManager::formatTime(float seconds) {
  int minutes = int(std::floor(seconds / 60.0f));
  // Nearest whole second, halves to the even neighbour.
  const int previous = std::fegetround();
  std::fesetround(FE_TONEAREST);
  int secs = int(std::nearbyint(std::fmod(seconds, 60.0f)));
  std::fesetround(previous);
  if (secs < 0) secs += 60;  // fmod keeps the sign of a negative time
  if (secs == 60) {
    secs = 0;
    ++minutes;
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, secs);
  return buf;
}

// ---------------------------------------------------------------- targets

void QuestManager::targetKilled(eng::GameObject* targetObject) {
  if (targetObject) countTarget(targetObject->name());
}

void QuestManager::reportSuccess() {
  eng::GameObject* report = scene().create("Success");
  targetKilled(report);
  scene().destroy(report);
}

void QuestManager::reached(const std::string& targetName) { countTarget(targetName); }

void QuestManager::consumed(const std::string& targetName) { countTarget(targetName); }

void QuestManager::countTarget(const std::string& name) {
  const size_t n = std::min(target->size(), Amount->size());
  for (size_t i = 0; i < n; ++i) {
    if ((*target)[i] != name || (*Amount)[i] <= 0) continue;
    --(*Amount)[i];
    for (auto& icon : animals) {
      if (icon && icon->name() == name) {
        R::writeText(icon.get(), std::to_string((*Amount)[i]));
        break;
      }
    }
  }
}

void QuestManager::showTargets() {
  for (auto& icon : animals) {
    if (!icon) continue;
    for (size_t j = 0; j < target->size() && j < Amount->size(); ++j) {
      if ((*target)[j] != icon->name()) continue;
      icon->setActive(true);
      eng::Vec3 p = icon->transform().localPosition();
      icon->transform().setLocalPosition({p.x, pivotPoint - kIconStep, 0});
      pivotPoint -= kIconStep;
      R::writeText(icon.get(), std::to_string((*Amount)[j]));
    }
  }
}

// ---------------------------------------------------------------- HUD switches

void QuestManager::ControlsOff() {
  R::setTag(WhiteBoard, "Nothing");
  R::setTag(Table, "Nothing");
  for (auto* o : {&CFPP, &Joystick, &Scorebar, &Healthbar, &Pause, &info}) R::setShown(*o, false);
  if (canvas) canvas->setEnabled(false);
}

void QuestManager::ControlsOn() {
  R::setTag(WhiteBoard, "MultipleChoice");
  R::setShown(Pause, true);
  R::setShown(info, true);
  R::setShown(Joystick, false);
  R::setShown(Healthbar, false);
  if (canvas) canvas->setEnabled(true);
}

void QuestManager::hideGUI() {
  ControlsOff();
  if (auto* c = getComponent<PupilControls>()) c->disableComponents();
}

void QuestManager::showGUI() {
  ControlsOn();
  if (auto* c = getComponent<PupilControls>()) c->enableComponents();
}

void QuestManager::ShowScore() {
  if (ScoreText) ScoreText->text = std::to_string(TotalScore);
}

void QuestManager::UpdateScore(int points) {
  TotalScore = SavedNumbers::addSaturated(TotalScore, points);
  ScorePoints = TotalScore;
  ShowScore();
}

void QuestManager::Tips() {
  if (PauseText) PauseText->text = kTip;
}

// ---------------------------------------------------------------- set-up and play

void QuestManager::getQuest(int id) { LevelTable::getQuest(*this, id); }

void QuestManager::Startok() {
  hideBanner();
  countnum = questId + 1;
  log().write("checking" + std::to_string(countnum));
  sendEvent("Level Play" + std::to_string(countnum));
  engine().service<eng::Advertising>().showInterstitial();
  KeepTimming = false;
  LevelTable::playStart(*this, levelno);
  R::setShown(info, true);
  R::setShown(Pause, true);
  R::setShown(infoBox, false);
  if (eng::GameObject* p = selectedPlayerRoot()) p->setTag("Player");
  setTimeScale(1);
  startSequence(cameraHandOver(), "cameraHandOver");
}

eng::Sequence QuestManager::cameraHandOver() {
  eng::Ref<eng::Component> chase = chaseCamera;
  if (chase) chase->setEnabled(false);
  co_await eng::wait(0.05);
  if (chase) chase->setEnabled(true);
}

void QuestManager::setArrowDirection(eng::GameObject* point) {
  eng::GameObject* a = selectedArrow();
  if (a && point) a->transform().lookAt(point->transform().position());
}

void QuestManager::disableArrow() {
  if (eng::GameObject* a = selectedArrow()) a->setActive(false);
}

// ---------------------------------------------------------------- success

void QuestManager::questSuccessfull() {
  KeepTimming = false;
  startSequence(successRoutine(), "success");
  disableArrow();
}

eng::Sequence QuestManager::successRoutine() {
  co_await eng::wait(2);
  if (celebration) {
    if (successSound) successSound->playOneShot(successSound->clip(), 1);
    co_await eng::wait(2);
  }
  showSuccessBox();
}

void QuestManager::showSuccessBox() {
  ControlsOff();
  sendEvent("Level Success : " + std::to_string(countnum));
  log().write("Level Success " + std::to_string(countnum));
  SavedNumbers::addCoins(prefs(), 100);
  R::setShown(successBox, true);
  requestBanner();
  setTimeScale(0.001);
}

void QuestManager::hideSuccessStartNext() {
  hideBanner();
  setTimeScale(1);
  // Through the one video-ads manager when the run has it (it came from the logo).
  if (auto* ads = VideoAds::live(engine())) ads->ShowVideoAd();
  else engine().service<eng::Advertising>().showVideo();
  R::setShown(successBox, false);
  R::setShown(rateBox, false);
  startNext();
}

void QuestManager::HomeSuccess() {
  hideBanner();
  startNext();
  engine().scenes().load(scenes::kMainMenu);
}

void QuestManager::startNext() {
  engine().service<RunRecord>().skipvalue = 0;
  questProgression();
}

void QuestManager::SkipLevel() { startNext(); }

void QuestManager::questProgression() {
  for (auto& icon : animals) {
    R::setShown(icon, false);
    R::writeText(icon.get(), "");
  }
  pivotPoint = kPivotStart;
  if (auto* progress = getComponent<CLProgress>()) progress->updateLevel(prefkeys::kQuest, questId);
  questId = questId + 1;
  prefs().setInt(prefkeys::kQuest, questId);
  engine().scenes().load(scenes::kLevelSelection);
}

void QuestManager::RateUs() {
  R::setShown(rateBox, false);
  startNext();
  setTimeScale(1);
}

void QuestManager::HideRateus() {
  R::setShown(rateBox, false);
  if (levelno == 3 || levelno == 8) CutsceneCalls::dialog(*this, LevelTable::dialogOf(levelno));
}

// ---------------------------------------------------------------- failure

void QuestManager::GameOver() {
  log().write("Gameover");
  death = true;
  ControlsOff();
  if (failureSound) failureSound->playOneShot(failureSound->clip(), 1);
  sendEvent("Level Failed" + std::to_string(countnum));
  Tips();
  startSequence(failureRoutine(), "failure");
}

eng::Sequence QuestManager::failureRoutine() {
  co_await eng::nextFrame();
  auto& run = engine().service<RunRecord>();
  if (run.skipvalue == 0) {
    invoke("showGameOver", 3, [this] { showGameOver(); });
    ++run.skipvalue;
  } else {
    invoke("SkipGameOver", 3, [this] { SkipGameOver(); });
  }
}

void QuestManager::showGameOver() {
  requestBanner();
  setTimeScale(0.001);
  R::setShown(gameOver, true);
  R::setShown(Joystick, false);
  sendEvent("Level Failed" + std::to_string(countnum));
  log().write("Level Failed " + std::to_string(countnum));
}

void QuestManager::SkipGameOver() {
  setTimeScale(0.001);
  R::setShown(SkipWindow, true);
}

void QuestManager::SkipNo() {
  R::setShown(SkipWindow, false);
  R::setShown(gameOver, true);
}

void QuestManager::Restart() {
  hideBanner();
  engine().service<eng::Advertising>().showInterstitial();
  prefs().setString(prefkeys::kScene, "MainScene");
  if (eng::GameObject* p = selectedPlayerRoot()) scene().destroy(p);
  engine().scenes().load(scenes::kLoading);
}

void QuestManager::Home() {
  hideBanner();
  engine().service<RunRecord>().skipvalue = 0;
  prefs().setInt(prefkeys::kQuest, questId);
  engine().scenes().load(scenes::kMainMenu);
}

void QuestManager::Revive() {
  if (eng::GameObject* p = selectedPlayer())
    if (auto* status = p->getComponentInChildren<PlayerStatus>(true)) status->revive();
  R::setShown(gameOver, false);
}

void QuestManager::RateusPanel() { R::setShown(RateUSOnFailed, true); }

void QuestManager::ResumeRateusFailed() { R::setShown(RateUSOnFailed, false); }

void QuestManager::RateUS_OnFailed() {
  hideBanner();
  engine().service<eng::UrlHandler>().openUrl(kStorePage);
  setTimeScale(1);
}

void QuestManager::AddPembrick() {
  playButtonSound();
  engine().service<eng::UrlHandler>().openUrl(kPembrickPage);
}

// ---------------------------------------------------------------- pause

void QuestManager::PauseMenu() {
  if (levelno == 2 || levelno == 4 || levelno == 6 || levelno == 8) {
    pausechecking = true;
    if (eng::GameObject* point = CutsceneCalls::marker(*this, "WhiteBoardPoint"))
      point->setActive(false);
  }
  requestBanner();
  setTimeScale(0);
  playButtonSound();
  showWindow = pause = true;
  R::setShown(pauseWindow, true);
  ControlsOff();
  Tips();
}

void QuestManager::Resume() {
  hideBanner();
  R::setTag(Table, "Table");
  setTimeScale(1);
  showWindow = pause = false;
  ControlsOn();
  R::setShown(pauseWindow, false);
}

// ---------------------------------------------------------------- HUD dialogs

void QuestManager::showInfoBox(const std::string& statement, int /*quest*/) {
  R::setShown(infoBox, true);
  R::writeText(infoBox.get(), statement);
  log().write("Info box: " + statement);
  requestBanner();
}

void QuestManager::OpenInfoPanel() {
  R::setTag(WhiteBoard, "Nothing");
  R::setTag(Table, "Nothing");
  playButtonSound();
  R::setShown(Pause, false);
  R::setShown(info, false);
  R::setShown(questInfoPanel, true);
  requestBanner();
  Quests* q = quests();
  R::writeText(questInfoPanel.get(), q ? q->quest : std::string());
}

void QuestManager::CloseInfoPanel() {
  hideBanner();
  setTimeScale(1);
  R::setTag(WhiteBoard, "Nothing");
  R::setTag(Table, "Table");
  ControlsOn();
  R::setShown(questInfoPanel, false);
}

void QuestManager::NotifyPanelOff() { startSequence(notifyClose(), "NotifyPanelOff"); }

eng::Sequence QuestManager::notifyClose() {
  co_await eng::wait(2);
  R::setShown(NotifyPanel, false);
  if (NotifyText) NotifyText->text = "";
}

void QuestManager::showEat() {
  PlayerController* pc = playerController();
  if (!pc) return;
  pc->eats = true;
  R::setShown(Eat, true);
}

void QuestManager::hideEat() { R::setShown(Eat, false); }

void QuestManager::questiontutorialfunction() {
  const int seen = prefs().getInt(prefkeys::kQuestion);
  if (seen == 1) R::setShown(questiontutorial, false);
  if (seen == 0) R::setShown(questiontutorial, true);
  prefs().setInt(prefkeys::kQuestion, 1);
}

void QuestManager::CountdowntoStart() { startSequence(countdown(), "CountdowntoStart"); }

eng::Sequence QuestManager::countdown() {
  co_await eng::wait(1);
  if (countdownDisplay) countdownDisplay->gameObject().setActive(true);
  for (;;) {
    const bool go = countdownTime <= 0;
    if (countdownDisplay) countdownDisplay->text = go ? "GO" : std::to_string(countdownTime);
    co_await eng::wait(1);
    if (go) break;
    --countdownTime;
  }
  if (countdownDisplay) countdownDisplay->gameObject().setActive(false);
  if (bikecheck)
    if (auto* bike = bikecheck->getComponentInChildren<RaceBike>(true)) bike->moving = true;
  R::setShown(Bikecontrolls, true);
  KeepTimming = true;
  R::setShown(TimerBar, true);
}

void QuestManager::MultipleChoiceStart() {
  startSequence(activityStart(MultipleChoicePanel, 0), "MultipleChoiceStart");
}

void QuestManager::AnimalGuessStart() {
  startSequence(activityStart(AnimalGuessPanel, 1), "AnimalGuessStart");
}

void QuestManager::OnLevelSelection() {
  startSequence(activityStart(LevelSelectionPanel, 2), "OnLevelSelection");
}

// which: 0 quiz, 1 guessing game, 2 only the panel.
eng::Sequence QuestManager::activityStart(ObjectRef panelToShow, int which) {
  CutsceneCalls::fade(*this);
  co_await eng::wait(1);
  if (canvas) canvas->setEnabled(true);
  R::setShown(panelToShow, true);
  if (which == 0)
    if (auto* quiz = getComponent<QuizActivity>()) quiz->Question();
  if (which == 1)
    if (auto* guess = getComponent<GuessActivity>()) guess->Question();
}

// ---------------------------------------------------------------- game complete

void QuestManager::gameCompleted() {
  R::writeText(gameOverPanel.get(), "Game Completed !");
  if (gameOverPanel)
    if (auto* anim = gameOverPanel->getComponent<eng::Animator>()) anim->play("GameOver_Open");
  startSequence(gameCompleteRoutine(), "gameComplete");
}

eng::Sequence QuestManager::gameCompleteRoutine() {
  co_await eng::wait(3);
  R::setShown(panel, false);
  R::writeText(gameOverPanel.get(), "FROM NOW, ROBOT RULES !");
  co_await eng::wait(2);
  if (gameOverPanel)
    if (auto* anim = gameOverPanel->getComponent<eng::Animator>()) anim->play("GameOver_Close");
  co_await eng::wait(2);
}

// ---------------------------------------------------------------- helpers

int QuestManager::playerNumber() const { return engine().service<PlayerSelection>().count; }

eng::GameObject* QuestManager::selectedPlayer() const { return R::at(players, playerNumber()); }

eng::GameObject* QuestManager::selectedPlayerRoot() const {
  return R::at(playerList, playerNumber());
}

eng::GameObject* QuestManager::selectedArrow() const { return R::at(arrow, playerNumber()); }

Quests* QuestManager::quests() const { return getComponent<Quests>(); }

PlayerController* QuestManager::playerController() const {
  if (playerClassComponent)
    if (auto* pc = dynamic_cast<PlayerController*>(playerClassComponent.get())) return pc;
  return scene().findObjectOfType<PlayerController>();
}

void QuestManager::playButtonSound() {
  if (ButtonSound) ButtonSound->playOneShot(ButtonSound->clip(), 0.7f);
}

void QuestManager::requestBanner() {
  engine().service<eng::Advertising>().requestBanner(eng::BannerPosition::Top);
}

void QuestManager::hideBanner() { engine().service<eng::Advertising>().hideBanner(); }

void QuestManager::sendEvent(const std::string& name) {
  engine().service<eng::Analytics>().logEvent(name);
}

void QuestManager::setTimeScale(double s) { eng::Component::time().setTimeScale(s); }

}  // namespace game
