#pragma once
// The level director: runs one level of the level scene from set-up to success or
// failure. On start it reads "Quest" and has the level table set that level up
// (objects on, activity configured, intro started); the info box's OK (`Startok`)
// starts play; activities report finished targets (`targetKilled`, `reached`,
// `consumed`) or failure (`GameOver`). All target counts at 0 end the level in the
// success box (+100 stored coins, progress raised, next level); a failure shows the
// game-over panel the first time and the skip offer after that. It also owns the
// countdown timer, pause and resume (Back key and pause button), the HUD switches,
// the coin display and the HUD dialogs (info box, info panel, notify strip, eat
// button, start countdown).
//
// The director keeps the state and the scene references other components read and
// set by name, and hands each job to a part of its own: LevelRun (timer and target
// count), LevelOutcome (success and failure), PauseControl, HudPanels with
// TargetIcons, and Monetisation (ads, banners, analytics, store links). Its
// operations forward to them.
//
// Companions on the same object (Quests, CLProgress, the activities, the cutscenes)
// are found when needed; every scene reference may be empty, which makes that one
// step a no-op. Field and operation names are the ones the other components use.

#include <memory>
#include <string>
#include <vector>

#include "director/HudPanels.h"
#include "director/LevelOutcome.h"
#include "director/LevelRun.h"
#include "director/Monetisation.h"
#include "director/PauseControl.h"
#include "director/TargetIcons.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
class Canvas;
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace game {

class CanvasScript;
class PlayerController;
class PlayerStatus;
class PupilMaterial;
class Quests;

class QuestManager : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;
  using ObjectList = std::vector<ObjectRef>;

  static constexpr float kPivotStart = 190.13f;
  static constexpr float kIconStep = 87.36f;
  static constexpr const char* kStorePage = Monetisation::kStorePage;
  static constexpr const char* kPembrickPage = Monetisation::kPembrickPage;
  // The pause tip as shipped in English; the HUD shows it from the UI strings.
  static constexpr const char* kTip = "Touch the Objects to Perform actions";

  QuestManager();

  // ---- Level state ----
  int questId = 0;
  int levelno = 0;
  // Read-only views of the level's targets, which Quests owns and counts down:
  // 9 empty names and 12 zeros until the level table points them at Quests' arrays.
  std::shared_ptr<const std::vector<std::string>> target;
  std::shared_ptr<const std::vector<int>> Amount;
  int counter = 0;
  bool startQuest = false;
  bool startok = true;
  bool KeepTimming = false;
  float Timeleft = 120;
  bool Gameover = false;
  bool pause = false;
  bool showWindow = false;
  bool pausechecking = false;
  bool death = false;
  bool celebrate = false;
  bool timeDeath = false;
  bool celebration = true;
  bool lastQuest = false;
  bool carMission = false;
  bool tutorial = true;
  int TotalScore = 0;
  int ScorePoints = 0;
  int countnum = 0;
  eng::Vec3 pivot;
  float pivotPoint = kPivotStart;
  double time = 100;
  bool count = false;
  int destinations = 0;

  // ---- HUD ----
  eng::Ref<eng::Text> ScoreText, TimerText, PauseText;
  ObjectRef TimerBar, Scorebar, Healthbar, Joystick, Pause, info, CFPP;
  eng::Ref<eng::Canvas> canvas;

  // ---- Panels ----
  ObjectRef pauseWindow, infoBox, infoBoxOk, successBox, gameOver, gameOverPanel, SkipWindow, rateBox,
      RateUSOnFailed, questInfoPanel, panel;
  ObjectRef NotifyPanel;
  eng::Ref<eng::Text> NotifyText;
  ObjectRef Eat;
  eng::Ref<eng::Image> EatBAR;
  eng::Ref<eng::Text> countdownDisplay;
  int countdownTime = 3;
  ObjectRef questiontutorial;
  ObjectRef MultipleChoicePanel, AnimalGuessPanel, LevelSelectionPanel, FootballTutorial, SwimmingTutorial;

  // ---- Sounds ----
  eng::Ref<eng::AudioSource> successSound, failureSound, ButtonSound, backgroundmusic;
  std::string GuitarBgSound, DanceBgSound, ExerciseBgSound;

  // ---- Level objects switched by the level table ----
  ObjectRef Front, School, ChemistryClass, MultipleChioceClass, OutSide, ExerciseClass, DanceClass;
  ObjectRef Bag, GuitarModel, Guitar, MainCam, CutSceneCam, WhiteBoard, Table, DirectionLight;
  ObjectRef Bikecontrolls, FootBallControlls, FpsPlayer, bikecheck;
  eng::Ref<eng::Component> FootBallHitPoint;
  // The main camera's chase behaviour, switched off and on at play start.
  eng::Ref<eng::Component> chaseCamera;
  ObjectList players, playerList, arrow;                       // indexed by the selected player number
  ObjectList ZoneEnimies, zonePositions, LevelCutSceneModels;  // by level number
  ObjectList animals;                                          // target icons, named after their targets
  std::shared_ptr<PupilMaterial> PlayerTextureChange;
  std::vector<std::string> textures{"PupilSportsTexture", "PupilUniformTexture"};

  // ---- Found on start ----
  eng::Ref<CanvasScript> canvasScript;
  eng::Ref<eng::Component> playerClassComponent;  // the scene's input controller

  // ---- Lifecycle ----
  void start() override;
  void update() override;

  // ---- Target reports ----
  void targetKilled(eng::GameObject* targetObject);
  // An activity's "Success" report: counts a target named "Success" through
  // targetKilled with a short-lived report object, gone at the end of the frame.
  void reportSuccess();
  void reached(const std::string& targetName);
  void consumed(const std::string& targetName);
  void GameOver();

  // ---- HUD switches ----
  void ControlsOff();
  void ControlsOn();
  void hideGUI();
  void showGUI();
  void ShowScore();
  void UpdateScore(int points);
  void Tips();

  // ---- Level set-up and play ----
  void getQuest(int id);
  void setQuestID(int id) { getQuest(id); }
  int getQuestID() const { return questId; }
  bool questStarted() const { return startQuest; }
  double getTime() const { return time; }
  const std::vector<std::string>& getTargets() const { return *target; }
  const std::vector<int>& getTargetsAmount() const { return *Amount; }
  void Startok();
  void setArrowDirection(eng::GameObject* point);
  void disableArrow();

  // ---- Success and failure ----
  void questSuccessfull();
  void showSuccessBox();
  void startNext();
  void SkipLevel();
  void questProgression();
  void showGameOver();
  void SkipGameOver();

  // ---- HUD dialogs ----
  void showInfoBox(const std::string& statement, int quest);
  void OpenInfoPanel();
  void CloseInfoPanel();
  void NotifyPanelOff();
  void showEat();
  void hideEat();
  void questiontutorialfunction();
  void CountdowntoStart();
  void MultipleChoiceStart();
  void AnimalGuessStart();
  void OnLevelSelection();

  // ---- Buttons ----
  void PauseMenu();
  void Resume();
  void Restart();
  void Home();
  void HomeSuccess();
  void hideSuccessStartNext();
  void RateUs();
  void HideRateus();
  void SkipNo();
  void Revive();
  void RateUS_OnFailed();
  void RateusPanel();
  void ResumeRateusFailed();
  void AddPembrick();

  // ---- Helpers for the level table and the scene ----
  // The selected player number, and the per-pupil entries for it (null when absent).
  int playerNumber() const;
  eng::GameObject* selectedPlayer() const;      // players[n]
  eng::GameObject* selectedPlayerRoot() const;  // playerList[n]
  eng::GameObject* selectedArrow() const;       // arrow[n]
  Quests* quests() const;
  // No quest row for the stored level: the free walk after the last one.
  bool pastLastQuest() const;
  PlayerController* playerController() const;
  // Timer text for `seconds`: "MM:SS", seconds rounded half to even, 60 carried.
  static std::string formatTime(float seconds);
  void showTargets();
  void gameCompleted();
  // The global time scale (the field `time` hides Component::time here).
  void setTimeScale(double s);

 private:
  Monetisation monetisation_;
  HudPanels hud_;
  TargetIcons icons_;
  LevelRun run_;
  LevelOutcome outcome_;
  PauseControl pause_;

  eng::Sequence cameraHandOver();
};

}  // namespace game
