#pragma once
// The level intros and the teachers' dialogs, on the level director's object.
//
// An intro (Level0 ... Level23) turns the controls off, shows the level's place
// through one or two virtual cameras with fades between them, and ends in the
// director's info box with the level's statement (some also turn controls on). A
// dialog (Level1Second ...) speaks through the director's notify panel, teacher and
// pupil in turn, every 2 s, and ends by making the white board touchable, by
// starting the first turn of a class with its music, or by placing the pupil for
// the throwing level. Each runs as a timed sequence from its call to its end. The
// dialogs' speakers, lines and hand-overs are the dialog table's (TeacherDialogs).
//
// Cameras are lists of virtual-camera objects: switching one on makes it the live
// view. The pupil (Hero, HeroAnim, HeroCanvas) and the main camera may be left
// empty: they are then taken from the director's selected pupil and main camera.
// wireFromScene() fills every reference from objects named after the fields.
//
// An intro played to its end once is marked seen in the preference store
// ("IntroSeen<n>"); started through intro(n) again, a tap cuts it short: the rest of
// its steps run at once, without waits or fades, and it ends exactly as a full one
// does. `SkipHint` ("Tap to skip") is shown while that is possible.

#include <string>
#include <string_view>
#include <vector>

#include "cutscenes/TeacherDialogs.h"
#include "director/CutscenePlayer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class AudioSource;
}  // namespace eng

namespace game {

class Fadeinout;
class QuestManager;

class LevelCutScenes : public eng::Component, public CutscenePlayer {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;
  using ObjectList = std::vector<ObjectRef>;
  using AnimatorRef = eng::Ref<eng::Animator>;
  using AnimatorList = std::vector<AnimatorRef>;

  // ---- The pupil and the main camera ----
  ObjectRef Hero;
  AnimatorRef HeroAnim;
  ObjectRef MainCam;
  ObjectRef HeroCanvas;
  // The teacher state played while a teacher speaks.
  std::string TalkingAnimation = "Talking";

  // ---- Intro views and props ----
  ObjectRef Level0BusModel;
  ObjectList Level0Kids, Level0Cameras;
  ObjectList Level1Cameras, Level2Cameras, Level3Cameras, Level4Cameras, Level5Cameras, Level6Cameras,
      Level7Cameras, Level8Cameras, Level9Cameras, Level10Cameras, Level11Cameras, Level12Cameras,
      Level13Cameras, Level14Cameras, Level15Cameras, Level16Cameras, Level17Cameras, Level18Cameras,
      Level20Cameras, Level21Cameras, Level22Cameras, Level23Cameras;
  ObjectList Level5Models1, Level5Models2;
  AnimatorList Level5Animator;
  ObjectRef Level19BusModel;
  ObjectList Level19Kids, Level19Cameras;
  ObjectList Level22Models1, Level22Models2;
  AnimatorList Level22Animator;
  ObjectRef BiCycle, BiCycle21, bike21b;

  // ---- Teachers ----
  ObjectRef TeacherLevel1Canvas, TeacherLevel2Canvas, TeacherLevel3Canvas, TeacherLevel4Canvas,
      TeacherLevel6Canvas, TeacherLevel7Canvas, TeacherLevel8Canvas, TeacherLevel9Canvas,
      TeacherLevel10Canvas, TeacherLevel17Canvas, TeacherLevel18Canvas, TeacherLevel20Canvas;
  AnimatorRef TeacherLevel1Animator, TeacherLevel2Animator, TeacherLevel3Animator, TeacherLevel4Animator,
      TeacherLevel6Animator, TeacherLevel7Animator, TeacherLevel8Animator, TeacherLevel9Animator,
      TeacherLevel10Animator, TeacherLevel17Animator, TeacherLevel18Animator, TeacherLevel20Animator;

  // ---- Markers and the throwing level ----
  ObjectRef WhiteBoardPoint, TablePoint, TablePoint22;
  ObjectRef Ball, PlayerPosition;

  // The source the class music plays on (the first on this object when empty).
  eng::Ref<eng::AudioSource> classMusic;
  // The fade (the Fadeinout on this object when empty).
  eng::Ref<Fadeinout> fade;
  // Shown while the running intro can be skipped; optional.
  ObjectRef SkipHint;

  // ---- Intros ----
  void Level0();
  void Level1();
  void Level2();
  void Level3();
  void Level4();
  void Level5();
  void Level6();
  void Level7();
  void Level8();
  void Level9();
  void Level10();
  void Level11();
  void Level12();
  void Level13();
  void Level14();
  void Level15();
  void Level16();
  void Level17();
  void Level18();
  void Level19();
  void Level20();
  void Level21();
  void Level22();
  void Level23();

  // ---- Dialogs ----
  void Level1Second();
  void Level2Second();
  void Level3Second();
  void Level4Second();
  void Level6Second();
  void Level7Second();
  void Level8Second();
  void Level9Second();
  void Level10Second();
  void Level17Second();
  void Level18Second();
  void Level19Second();
  void Level20Second();

  // The rig's brain on the main camera.
  void CameraBrainOn();
  void CameraBrainOff();

  // By number or name, for callers that hold one: false when there is no such intro
  // or dialog (nothing starts). An intro started by number can be skipped once seen.
  bool intro(int number) override;
  bool dialog(std::string_view name) override;
  // The number of the teacher who talks in the named dialog (TeacherLevel<n>), 0 for none.
  static int dialogTeacher(std::string_view name);
  // WhiteBoardPoint, TablePoint or TablePoint22.
  eng::GameObject* marker(std::string_view name) const override;

  static std::string seenKey(int introNumber);
  // True while an intro runs that a tap may cut short.
  bool introSkippable() const { return introRunning_ && introSkippable_ && !skipping_; }
  // Cuts the running intro short (what a tap does while it is skippable).
  void skipIntro();
  void update() override;

  // Fills every reference from the scene's objects (switched-off ones count) named
  // after the field: single objects by that name; camera, kid and model lists from
  // the children, in order, of an object of that name; the arrival controllers from
  // the Animators under the first model list's objects; teacher controllers from the
  // Animator on or under "TeacherLevel<n>Animator". Answers the names it did not find
  // among those the intros and dialogs use, and logs one line listing them.
  std::vector<std::string> wireFromScene();

 private:
  using Dialog = TeacherDialogs::Dialog;
  enum class Ending { InfoBox, InfoBoxControlsOn, ControlsOnOnly, Level0 };

  QuestManager* director() const;
  eng::GameObject* hero() const;
  eng::Animator* heroAnimator() const;
  eng::GameObject* heroCanvas() const;
  eng::GameObject* mainCam() const;
  eng::Ref<Fadeinout> theFade() const;
  eng::GameObject* teacherCanvas(int teacher) const;
  eng::Animator* teacherAnimator(int teacher) const;

  void showInfoBox();
  void finish(Ending ending);
  void followBike(const ObjectRef& bike);
  void say(const std::string& line);
  // A line in the speech bubble at the speaker when the notify panel has one.
  void speak(const std::string& who, eng::GameObject* anchor, float lift, const std::string& line);
  void teacherSays(int bubbleTeacher, int animTeacher, bool showBubble, const std::string& line);
  void pupilSays(int hiddenTeacher, bool showBubble, const std::string& line);
  void openDialog();
  // Controls off, the riding levels' bicycle in view, then the intro's sequence.
  void startIntro(eng::Sequence seq, const ObjectRef& bike = {});
  void startDialog(eng::Sequence seq);

  // A wait of the running intro, cut short by a skip; a fade, left out by one.
  eng::Sequence pause(double seconds);
  void introFade();
  void introEnded();

  eng::Sequence oneView(ObjectList cams);
  eng::Sequence oneViewWithFade(ObjectList cams);
  eng::Sequence twoViews(ObjectList cams, double first, double second, Ending ending);
  eng::Sequence busArrival(ObjectRef bus, ObjectList kids, ObjectList cams, Ending ending);
  eng::Sequence classArrival(ObjectList first, AnimatorList runners, ObjectList second, ObjectList cams);
  // The dialog's steps by its shape; `level` picks a quiz's change for that level.
  eng::Sequence quizDialog(Dialog d, int level);
  eng::Sequence classDialog(Dialog d);
  eng::Sequence ballDialog(Dialog d);
  // Starts the named dialog of the table; false when it has none.
  bool playDialog(std::string_view name);
  // The words of a line key (strings.json).
  std::string line(const std::string& key);
  std::string classMusicClip(const std::string& field) const;

  int pendingIntro_ = -1;  // the number intro() is starting
  int introNumber_ = -1;   // the running intro's number (-1: started directly)
  bool introRunning_ = false;
  bool introSkippable_ = false;
  bool skipping_ = false;
};

}  // namespace game
