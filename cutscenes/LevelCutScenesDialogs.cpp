// The teachers' dialogs of LevelCutScenes: the steps of each dialog shape; who says
// what, and how each lesson hands over, is the dialog table's (assets/data/dialogs.json).
#include <utility>

#include "cutscenes/CutsceneSteps.h"
#include "cutscenes/Fadeinout.h"
#include "cutscenes/LevelCutScenes.h"
#include "cutscenes/SpeechBubble.h"
#include "cutscenes/ThrowActivity.h"
#include "director/AssetsRoot.h"
#include "director/QuestManager.h"
#include "director/RhythmActivity.h"
#include "director/UiStrings.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/kits/FollowCamera.h"
#include "engine/ui/Text.h"

namespace game {

using Steps = CutsceneSteps;

namespace {
constexpr double kLine = 2;  // every line stays up this long

// The table is read again on each call, so a caller keeps it in a local for as long as it uses a
// Dialog pointer that find() gave.
TeacherDialogs::Table dialogTable() {
  return TeacherDialogs::load(AssetsRoot::dataFile(TeacherDialogs::kFileName));
}
}  // namespace

// Turns a teacher number of the dialog table into the field wired for it. Numbers without a field,
// such as 0, 5 or 19, give null, so callers test the result.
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

// Takes the same numbers as teacherCanvas(). A new teacher needs a case in both switches and in
// the one in wireFromScene().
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
  // The bubble counts only while the panel is really visible; otherwise the line goes into the
  // plain notify text. That is why openDialog() has to switch the panel on before the first line
  // is spoken.
  auto* bubble = panel && panel->activeInHierarchy() ? panel->getComponent<SpeechBubble>() : nullptr;
  if (bubble)
    bubble->say(who, anchor, lift, line);
  else
    say(line);
}

void LevelCutScenes::teacherSays(int bubbleTeacher, int animTeacher, bool showBubble,
                                 const std::string& line) {
  // False leaves the canvas as it is and does not hide it.
  if (showBubble)
    if (eng::GameObject* bubble = teacherCanvas(bubbleTeacher)) bubble->setActive(true);
  eng::Animator* anim = teacherAnimator(animTeacher);
  if (anim && !TalkingAnimation.empty()) anim->play(TalkingAnimation);
  // The tail points at the teacher whose bubble shows (above the head).
  eng::GameObject* at = teacherCanvas(bubbleTeacher);
  float lift = 0;
  // With a canvas the tail points straight at it, with no lift. Without one the anchor is the
  // animated teacher, raised by 1.4; with neither, the anchor stays null.
  if (!at && anim) {
    at = &anim->gameObject();
    lift = 1.4f;
  }
  speak("TeacherLevel" + std::to_string(bubbleTeacher), at, lift, line);
}

void LevelCutScenes::pupilSays(int hiddenTeacher, bool showBubble, const std::string& line) {
  // The teacher's canvas goes off before the pupil's goes on, so the two do not show together when
  // hiddenTeacher is the one who spoke last.
  if (eng::GameObject* bubble = teacherCanvas(hiddenTeacher)) bubble->setActive(false);
  if (showBubble)
    if (eng::GameObject* canvas = heroCanvas()) canvas->setActive(true);
  // The pupil's canvas is the anchor even when showBubble left it off; only without a canvas is it
  // the pupil, raised by 1.1.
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
  // This comes before the sequence is started because speak() chooses between bubble and plain
  // text by whether the panel is active at that moment.
  openDialog();
  startSequence(std::move(seq), "dialog");
}

// ---- Shapes ----

std::string LevelCutScenes::line(const std::string& key) { return uiText(engine(), key); }

// The teacher's welcome, the board line, the pupil's reply; then the board becomes
// touchable with its tag. A level's own change to the dialog applies over it.
eng::Sequence LevelCutScenes::quizDialog(Dialog d, int level) {
  // Reads lines[0] to lines[2], so a quiz entry needs three lines. The local holds a line key, not
  // the words; line() looks those up when it is spoken.
  std::string welcome = d.lines[0];
  if (auto it = d.byLevel.find(level); it != d.byLevel.end()) {
    if (!it->second.welcome.empty()) welcome = it->second.welcome;
    // The board and the controls flag are replaced only when the level's entry holds a value, so
    // an entry of false does override a true in the dialog. `d` is this run's own copy, so the
    // change ends with it.
    if (it->second.board) d.board = *it->second.board;
    if (it->second.controlsOn) d.controlsOn = *it->second.controlsOn;
  }
  teacherSays(d.teacher, d.teacher, d.bubbleAtWelcome, line(welcome));
  co_await eng::wait(kLine);
  teacherSays(d.teacher, d.teacher, true, line(d.lines[1]));
  co_await eng::wait(kLine);
  // A replyHides of 0 means the speaking teacher. With teacher 7 and replyHides 6, canvas 6 is
  // switched off and canvas 7 stays as it was.
  pupilSays(d.replyHides ? d.replyHides : d.teacher, d.replyShowsPupil, line(d.lines[2]));
  // The director is looked up afresh in each step, not kept across a wait, so the null test holds
  // for the moment of use.
  if (QuestManager* qm = director()) qm->NotifyPanelOff();
  co_await eng::wait(kLine);
  // The board becomes touchable only now, with its marker.
  Steps::show(WhiteBoardPoint, true);
  if (eng::GameObject* canvas = heroCanvas()) canvas->setActive(false);
  // Reached 6 s after the welcome, after three waits of 2 s. The tag is the dialog's, or the
  // level's own where one was set above.
  if (QuestManager* qm = director(); qm && qm->WhiteBoard) qm->WhiteBoard->setTag(d.board);
  co_await eng::wait(kLine);
  // Comes at 8 s, one wait after the board. When the flag is false the controls are left as they
  // are.
  if (d.controlsOn)
    if (QuestManager* qm = director()) qm->ControlsOn();
}

// The class music: the clip in the director's field the dialog names.
std::string LevelCutScenes::classMusicClip(const std::string& field) const {
  // An empty or unknown field name gives an empty clip, and classDialog() then leaves the music
  // source alone.
  QuestManager* qm = director();
  if (!qm || field.empty()) return {};
  if (field == "GuitarBgSound") return qm->GuitarBgSound;
  if (field == "DanceBgSound") return qm->DanceBgSound;
  if (field == "ExerciseBgSound") return qm->ExerciseBgSound;
  return {};
}

// Welcome, lesson, the pupil's reply, the press line; then the first turn of the
// class with its music.
eng::Sequence LevelCutScenes::classDialog(Dialog d) {
  // The clip name is copied at the start, so the music is settled before the first wait. The steps
  // below read lines[0] to lines[3], so a class entry needs four lines.
  const std::string music = classMusicClip(d.music);
  teacherSays(d.teacher, d.teacher, true, line(d.lines[0]));
  co_await eng::wait(kLine);
  teacherSays(d.teacher, d.teacher, true, line(d.lines[1]));
  co_await eng::wait(kLine);
  pupilSays(d.teacher, true, line(d.lines[2]));
  co_await eng::wait(kLine);
  if (eng::GameObject* canvas = heroCanvas()) canvas->setActive(false);
  teacherSays(d.teacher, d.teacher, true, line(d.lines[3]));
  if (QuestManager* qm = director()) qm->NotifyPanelOff();
  co_await eng::wait(kLine);
  if (eng::GameObject* canvas = heroCanvas()) canvas->setActive(false);
  if (d.hideTeacherAtEnd)
    if (eng::GameObject* bubble = teacherCanvas(d.teacher)) bubble->setActive(false);
  // The view changes at 8 s, one wait before the exercise starts, so the camera is already set for
  // the first turn.
  if (eng::GameObject* cam = mainCam())
    if (auto* follow = cam->getComponent<eng::FollowCamera>()) follow->setView(d.view);
  co_await eng::wait(kLine);
  // Reached at 10 s, after five waits of 2 s. The rhythm component is looked for on this same
  // object; without it the music and the controls still start.
  if (auto* rhythm = getComponent<RhythmActivity>()) rhythm->PlayExercise();
  QuestManager* qm = director();
  if (!music.empty()) {
    eng::AudioSource* source = classMusic ? classMusic.get() : getComponent<eng::AudioSource>();
    if (source) {
      // The clip has to be set before play(), as the source may still hold another one.
      source->setClip(music);
      source->play();
    }
  }
  // Only the volume goes to 0; the background music is not stopped here. This does not depend on a
  // class clip having been found.
  if (d.silenceBackground && qm && qm->backgroundmusic) qm->backgroundmusic->setVolume(0);
  if (qm) qm->ControlsOn();
}

// The instruction and the reply, a fade, then the pupil at the throwing spot with the
// camera behind them.
eng::Sequence LevelCutScenes::ballDialog(Dialog d) {
  teacherSays(d.teacher, d.teacher, true, line(d.lines[0]));
  co_await eng::wait(2);
  pupilSays(d.teacher, true, line(d.lines[1]));
  co_await eng::wait(2);
  if (eng::GameObject* canvas = heroCanvas()) canvas->setActive(false);
  if (QuestManager* qm = director()) qm->NotifyPanelOff();
  co_await eng::wait(1);
  // The fade begins at 5 s (2 + 2 + 1) and the pupil is moved at 6 s, so the jump to the throwing
  // spot falls a second into the fade.
  Steps::fade(theFade());
  co_await eng::wait(1);
  if (Ball)
    if (auto* ball = Ball->getComponent<ThrowActivity>()) ball->Setting(d.throws, d.goals);
  // Position and rotation are both taken from the marker, so the pupil also faces the way it does.
  // Without a pupil or marker nobody is moved, and the dialog goes on.
  if (eng::GameObject* h = hero(); h && PlayerPosition) {
    h->transform().setPosition(PlayerPosition->transform().position());
    h->transform().setRotation(PlayerPosition->transform().rotation());
  }
  co_await eng::wait(1);
  // Set at 7 s, in the same step that turns the controls on, so the player starts with this view.
  // Lens and follow settings are applied independently; a camera may lack either.
  if (eng::GameObject* cam = mainCam()) {
    if (auto* lens = cam->getComponent<eng::Camera>()) lens->fieldOfView = d.camera.fieldOfView;
    // Behind, above and beside the pupil, looking a little down: the pupil, the ball in
    // their hands and the basket ahead are all in view.
    if (auto* follow = cam->getComponent<eng::FollowCamera>()) {
      follow->distance = d.camera.distance;
      follow->height = d.camera.height;
      follow->angle = d.camera.angle;
      follow->yaw = d.camera.yaw;
    }
  }
  if (QuestManager* qm = director()) qm->ControlsOn();
}

// ---- The dialogs ----

bool LevelCutScenes::playDialog(std::string_view name) {
  const TeacherDialogs::Table table = dialogTable();
  if (!table.ok()) {
    log().write(table.error);
    return false;
  }
  // `d` points into the local table, which is gone when this method returns while the sequence
  // still has waits to run. The shape methods therefore take the Dialog by value; a reference
  // would dangle.
  const Dialog* d = table.find(std::string(name));
  if (!d) return false;
  // Read once at the start, so a later change of questId does not alter a running dialog. Without
  // a director the level is -1.
  const int level = director() ? director()->questId : -1;
  switch (d->shape) {
    case TeacherDialogs::Shape::Quiz: startDialog(quizDialog(*d, level)); break;
    case TeacherDialogs::Shape::Class: startDialog(classDialog(*d)); break;
    case TeacherDialogs::Shape::Ball: startDialog(ballDialog(*d)); break;
  }
  return true;
}

// These named entry points drop playDialog()'s answer: when the table has no such dialog, the call
// starts nothing. Callers who need to know use dialog().
void LevelCutScenes::Level1Second() { playDialog("Level1Second"); }
void LevelCutScenes::Level2Second() { playDialog("Level2Second"); }
void LevelCutScenes::Level3Second() { playDialog("Level3Second"); }
void LevelCutScenes::Level4Second() { playDialog("Level4Second"); }
void LevelCutScenes::Level6Second() { playDialog("Level6Second"); }
void LevelCutScenes::Level7Second() { playDialog("Level7Second"); }
void LevelCutScenes::Level8Second() { playDialog("Level8Second"); }
void LevelCutScenes::Level9Second() { playDialog("Level9Second"); }
void LevelCutScenes::Level10Second() { playDialog("Level10Second"); }
void LevelCutScenes::Level17Second() { playDialog("Level17Second"); }
void LevelCutScenes::Level18Second() { playDialog("Level18Second"); }
void LevelCutScenes::Level19Second() { playDialog("Level19Second"); }
void LevelCutScenes::Level20Second() { playDialog("Level20Second"); }

int LevelCutScenes::dialogTeacher(std::string_view name) {
  const TeacherDialogs::Table table = dialogTable();
  const Dialog* d = table.find(std::string(name));
  return d ? d->teacher : 0;
}

bool LevelCutScenes::dialog(std::string_view name) {
  const TeacherDialogs::Table table = dialogTable();
  // Looked up before logging, so the log names only dialogs that exist. playDialog() then loads
  // the table once more for itself.
  if (!table.find(std::string(name))) return false;
  log().write("Dialog " + std::string(name));
  return playDialog(name);
}

}  // namespace game
