// The teachers' dialogs of LevelCutScenes: who says what, and how each lesson starts.
#include <array>
#include <utility>

#include "cutscenes/CutsceneSteps.h"
#include "cutscenes/Fadeinout.h"
#include "cutscenes/LevelCutScenes.h"
#include "cutscenes/SpeechBubble.h"
#include "engine/core/Log.h"

#include "engine/core/Log.h"
#include "cutscenes/ThrowActivity.h"
#include "director/QuestManager.h"
#include "director/RhythmActivity.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/kits/FollowCamera.h"
#include "engine/ui/Text.h"

namespace game {

using Steps = CutsceneSteps;

namespace {
constexpr double kLine = 2;  // every line stays up this long
constexpr const char* kMultipleChoice = "MultipleChoice";
constexpr const char* kAnimalGuess = "AnimalGuess";
}  // namespace

eng::GameObject* LevelCutScenes::teacherCanvas(int teacher) const {
  switch (teacher) {
    case 1: return TeacherLevel1Canvas.get();
    case 2: return TeacherLevel2Canvas.get();
    case 3: return TeacherLevel3Canvas.get();
    case 4: return TeacherLevel4Canvas.get();
    case 6: return TeacherLevel6Canvas.get();
    case 7: return TeacherLevel7Canvas.get();
    case 8: return TeacherLevel8Canvas.get();
    case 9: return TeacherLevel9Canvas.get();
    case 10: return TeacherLevel10Canvas.get();
    case 17: return TeacherLevel17Canvas.get();
    case 18: return TeacherLevel18Canvas.get();
    case 20: return TeacherLevel20Canvas.get();
    default: return nullptr;
  }
}

eng::Animator* LevelCutScenes::teacherAnimator(int teacher) const {
  switch (teacher) {
    case 1: return TeacherLevel1Animator.get();
    case 2: return TeacherLevel2Animator.get();
    case 3: return TeacherLevel3Animator.get();
    case 4: return TeacherLevel4Animator.get();
    case 6: return TeacherLevel6Animator.get();
    case 7: return TeacherLevel7Animator.get();
    case 8: return TeacherLevel8Animator.get();
    case 9: return TeacherLevel9Animator.get();
    case 10: return TeacherLevel10Animator.get();
    case 17: return TeacherLevel17Animator.get();
    case 18: return TeacherLevel18Animator.get();
    case 20: return TeacherLevel20Animator.get();
    default: return nullptr;
  }
}

// ---- Lines ----

void LevelCutScenes::say(const std::string& line) {
  QuestManager* qm = director();
  if (qm && qm->NotifyText) qm->NotifyText->text = line;
}

void LevelCutScenes::speak(const std::string& who, eng::GameObject* anchor, float lift,
                           const std::string& line) {
  QuestManager* qm = director();
  eng::GameObject* panel = qm ? qm->NotifyPanel.get() : nullptr;
  auto* bubble = panel && panel->activeInHierarchy() ? panel->getComponent<SpeechBubble>() : nullptr;
  if (bubble) bubble->say(who, anchor, lift, line);
  else say(line);
}

void LevelCutScenes::teacherSays(int bubbleTeacher, int animTeacher, bool showBubble,
                                 const std::string& line) {
  if (showBubble)
    if (eng::GameObject* bubble = teacherCanvas(bubbleTeacher)) bubble->setActive(true);
  eng::Animator* anim = teacherAnimator(animTeacher);
  if (anim && !TalkingAnimation.empty()) anim->play(TalkingAnimation);
  // The tail points at the teacher whose bubble shows (above the head).
  eng::GameObject* at = teacherCanvas(bubbleTeacher);
  float lift = 0;
  if (!at && anim) {
    at = &anim->gameObject();
    lift = 1.4f;
  }
  speak("TeacherLevel" + std::to_string(bubbleTeacher), at, lift, line);
}

void LevelCutScenes::pupilSays(int hiddenTeacher, bool showBubble, const std::string& line) {
  if (eng::GameObject* bubble = teacherCanvas(hiddenTeacher)) bubble->setActive(false);
  if (showBubble)
    if (eng::GameObject* canvas = heroCanvas()) canvas->setActive(true);
  eng::GameObject* canvas = heroCanvas();
  speak("Hero", canvas ? canvas : hero(), canvas ? 0.0f : 1.1f, line);
}

// The Back key must not pause in the middle of a dialog.
void LevelCutScenes::openDialog() {
  QuestManager* qm = director();
  if (!qm) return;
  qm->pausechecking = false;
  if (qm->NotifyPanel) qm->NotifyPanel->setActive(true);
}

void LevelCutScenes::startDialog(eng::Sequence seq) {
  openDialog();
  startSequence(std::move(seq), "dialog");
}

// ---- Shapes ----

eng::Sequence LevelCutScenes::quizDialog(QuizLines d) {
  teacherSays(d.bubbleTeacher, d.animTeacher, d.bubbleAtWelcome, d.welcome);
  co_await eng::wait(kLine);
  teacherSays(d.bubbleTeacher, d.animTeacher, true, kBoardLine);
  co_await eng::wait(kLine);
  pupilSays(d.replyHidesTeacher, d.replyShowsPupil, d.reply);
  if (QuestManager* qm = director()) qm->NotifyPanelOff();
  co_await eng::wait(kLine);
  // The board becomes touchable only now, with its marker.
  Steps::show(WhiteBoardPoint, true);
  if (eng::GameObject* canvas = heroCanvas()) canvas->setActive(false);
  if (QuestManager* qm = director(); qm && qm->WhiteBoard) qm->WhiteBoard->setTag(d.boardTag);
  co_await eng::wait(kLine);
  if (d.controlsOn)
    if (QuestManager* qm = director()) qm->ControlsOn();
}

eng::Sequence LevelCutScenes::classDialog(ClassLines d) {
  teacherSays(d.teacher, d.teacher, true, d.welcome);
  co_await eng::wait(kLine);
  teacherSays(d.teacher, d.teacher, true, d.lesson);
  co_await eng::wait(kLine);
  pupilSays(d.teacher, true, d.reply);
  co_await eng::wait(kLine);
  if (eng::GameObject* canvas = heroCanvas()) canvas->setActive(false);
  teacherSays(d.teacher, d.teacher, true, d.press);
  if (QuestManager* qm = director()) qm->NotifyPanelOff();
  co_await eng::wait(kLine);
  if (eng::GameObject* canvas = heroCanvas()) canvas->setActive(false);
  if (d.hideTeacherAtEnd)
    if (eng::GameObject* bubble = teacherCanvas(d.teacher)) bubble->setActive(false);
  if (eng::GameObject* cam = mainCam())
    if (auto* follow = cam->getComponent<eng::FollowCamera>()) follow->setView(3);
  co_await eng::wait(kLine);
  if (auto* rhythm = getComponent<RhythmActivity>()) rhythm->PlayExercise();
  QuestManager* qm = director();
  if (!d.music.empty()) {
    eng::AudioSource* source = classMusic ? classMusic.get() : getComponent<eng::AudioSource>();
    if (source) {
      source->setClip(d.music);
      source->play();
    }
  }
  if (d.silenceBackground && qm && qm->backgroundmusic) qm->backgroundmusic->setVolume(0);
  if (qm) qm->ControlsOn();
}

eng::Sequence LevelCutScenes::ballDialog(int teacher) {
  teacherSays(teacher, teacher, true, "Match the Green Bar to put the Ball");
  co_await eng::wait(2);
  pupilSays(teacher, true, "Ok Sir");
  co_await eng::wait(2);
  if (eng::GameObject* canvas = heroCanvas()) canvas->setActive(false);
  if (QuestManager* qm = director()) qm->NotifyPanelOff();
  co_await eng::wait(1);
  Steps::fade(theFade());
  co_await eng::wait(1);
  if (Ball)
    if (auto* ball = Ball->getComponent<ThrowActivity>()) ball->Setting(6, 4);
  if (eng::GameObject* h = hero(); h && PlayerPosition) {
    h->transform().setPosition(PlayerPosition->transform().position());
    h->transform().setRotation(PlayerPosition->transform().rotation());
  }
  co_await eng::wait(1);
  if (eng::GameObject* cam = mainCam()) {
    if (auto* lens = cam->getComponent<eng::Camera>()) lens->fieldOfView = 60;
    // Behind, above and beside the pupil, looking a little down: the pupil, the ball in their
    // hands and the basket ahead are all in view (a view from in front of the pupil,
    // looking up, showed only the sky).
    if (auto* follow = cam->getComponent<eng::FollowCamera>()) {
      follow->distance = 3.2f;
      follow->height = 1.8f;
      follow->angle = 12;
      follow->yaw = -25;  // from beside the throwing arm, so the pupil hides neither
    }
  }
  if (QuestManager* qm = director()) qm->ControlsOn();
}

// ---- The dialogs ----

void LevelCutScenes::quiz(int teacher, std::string welcome, std::string reply, std::string tag,
                          bool controlsOn) {
  startDialog(quizDialog({teacher, teacher, true, teacher, true, std::move(welcome),
                          std::move(reply), std::move(tag), controlsOn}));
}

void LevelCutScenes::Level1Second(int teacher) {
  quiz(teacher, "Welcome to the General Knowledge Class", "Ok Madam", kMultipleChoice, true);
}

void LevelCutScenes::Level2Second(int teacher) {
  quiz(teacher, "Welcome to the Animal Knowledge Class", "Ok Madam", kAnimalGuess, false);
}

void LevelCutScenes::Level4Second(int teacher) {
  QuestManager* qm = director();
  const bool math = qm && qm->questId == 2;
  std::string welcome = math ? "Welcome to the Math Class" : "Welcome to the cs Class";
  startDialog(quizDialog({teacher, teacher, false, teacher, true, std::move(welcome), "Ok Madam", kMultipleChoice,
                          true}));
}

void LevelCutScenes::Level6Second(int teacher) {
  const int level = director() ? director()->questId : -1;
  const bool colour = level == 0 || level == 25;
  std::string welcome = colour          ? "Welcome to the Color Class"
                        : level == 23   ? "Welcome to the Computer Class"
                        : level == 26   ? "Welcome to the All Class"
                                        : "Welcome to the Math Class";
  // The reply only clears teacher 6's bubble, which this dialog never shows.
  startDialog(quizDialog({teacher, teacher, true, 6, false, std::move(welcome), "Ok madam",
                          colour ? kAnimalGuess : kMultipleChoice, !colour}));
}

void LevelCutScenes::Level8Second(int teacher) {
  quiz(teacher, "Welcome to the English Class", "Ok madam", kMultipleChoice, true);
}

void LevelCutScenes::Level17Second(int teacher) {
  quiz(teacher, "Welcome to the Class", "Ok madam", kMultipleChoice, false);
}

void LevelCutScenes::Level19Second(int teacher) {
  quiz(teacher, "Welcome to Physics Class", "Ok Madam", kMultipleChoice, true);
}

void LevelCutScenes::Level20Second(int teacher) {
  quiz(teacher, "Welcome to the Bird Knowledge Class", "Ok Madam", kAnimalGuess, false);
}

void LevelCutScenes::Level3Second(int teacher) {
  QuestManager* qm = director();
  startDialog(classDialog({teacher, "Welcome to the Guitar Class",
                           "Here We Will Learn About Playing Guitar",
                           "Press the Buttons To Play Guitar", "Ok madam",
                           qm ? qm->GuitarBgSound : std::string(), true, true}));
}

void LevelCutScenes::Level7Second(int teacher) {
  QuestManager* qm = director();
  startDialog(classDialog({teacher, "Welcome to the Dance Class", "Here We Will Learn About Dancing",
                           "Press the Buttons To Dance", "Ok madam",
                           qm ? qm->DanceBgSound : std::string(), false, true}));
}

void LevelCutScenes::Level9Second(int teacher) {
  QuestManager* qm = director();
  // The exercise teacher keeps the bubble up through the class.
  startDialog(classDialog({teacher, "Welcome to the Exercise Class", "Here We Will Learn About Exercise",
                           "Press the Buttons To Exercise", "Ok Sir",
                           qm ? qm->ExerciseBgSound : std::string(), false, false}));
}

void LevelCutScenes::Level18Second(int teacher) {
  // The song starts with the first press, not here.
  startDialog(classDialog({teacher, "Welcome to the Singing Class", "Here We Will Learn About Singing",
                           "Press the Buttons To Start Singing", "Ok madam", std::string(), false,
                           true}));
}

void LevelCutScenes::Level10Second(int teacher) { startDialog(ballDialog(teacher)); }

namespace {
// Every dialog by name, with the one teacher who talks in it (bubble and animation).
struct DialogEntry {
  std::string_view name;
  void (LevelCutScenes::*start)(int teacher);
  int teacher;
};
constexpr std::array<DialogEntry, 13> kDialogs{{
    {"Level1Second", &LevelCutScenes::Level1Second, 1},
    {"Level2Second", &LevelCutScenes::Level2Second, 2},
    {"Level3Second", &LevelCutScenes::Level3Second, 3},
    {"Level4Second", &LevelCutScenes::Level4Second, 1},
    {"Level6Second", &LevelCutScenes::Level6Second, 1},
    {"Level7Second", &LevelCutScenes::Level7Second, 7},
    {"Level8Second", &LevelCutScenes::Level8Second, 8},
    {"Level9Second", &LevelCutScenes::Level9Second, 9},
    {"Level10Second", &LevelCutScenes::Level10Second, 10},
    {"Level17Second", &LevelCutScenes::Level17Second, 17},
    {"Level18Second", &LevelCutScenes::Level18Second, 18},
    {"Level19Second", &LevelCutScenes::Level19Second, 1},
    {"Level20Second", &LevelCutScenes::Level20Second, 20},
}};
}  // namespace

int LevelCutScenes::dialogTeacher(std::string_view name) {
  for (const DialogEntry& d : kDialogs)
    if (d.name == name) return d.teacher;
  return 0;
}

bool LevelCutScenes::dialog(std::string_view name) {
  for (const DialogEntry& d : kDialogs)
    if (d.name == name) {
      log().write("Dialog " + std::string(name));
      (this->*d.start)(d.teacher);
      return true;
    }
  return false;
}

}  // namespace game
