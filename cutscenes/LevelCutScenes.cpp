/*
 * Plays a level's opening shots and then passes on to the quest. intro picks a LevelN method by
 * number; that method builds one of the shape sequences and gives it to startIntro, which takes
 * the controls away, decides whether the intro may be skipped and starts it. A tap raises
 * skipping_, which the waits and fades read, so a skipped intro still goes through its remaining
 * camera and object steps. Each shape closes with finish, which records the intro as seen and
 * applies the chosen ending.
 */
#include "cutscenes/LevelCutScenes.h"

#include <array>
#include <iterator>
#include <utility>

#include "cutscenes/CutsceneSteps.h"
#include "cutscenes/Fadeinout.h"
#include "director/PrefKeys.h"
#include "director/QuestManager.h"
#include "director/Quests.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/kits/CameraBrain.h"
#include "engine/kits/FollowCamera.h"

namespace game {

using Steps = CutsceneSteps;

// ---- References, with the director's as fallbacks ----

QuestManager* LevelCutScenes::director() const { return getComponent<QuestManager>(); }

// An assigned Hero wins over the director's selected player. The result is null when there is
// neither, so callers must check it.
eng::GameObject* LevelCutScenes::hero() const {
  if (Hero) return Hero.get();
  QuestManager* qm = director();
  return qm ? qm->selectedPlayer() : nullptr;
}

eng::Animator* LevelCutScenes::heroAnimator() const {
  if (HeroAnim) return HeroAnim.get();
  eng::GameObject* h = hero();
  return h ? h->getComponentInChildren<eng::Animator>(true) : nullptr;
}

eng::GameObject* LevelCutScenes::heroCanvas() const {
  if (HeroCanvas) return HeroCanvas.get();
  eng::GameObject* h = hero();
  return h ? h->findDescendant("HeroCanvas") : nullptr;
}

eng::GameObject* LevelCutScenes::mainCam() const {
  if (MainCam) return MainCam.get();
  QuestManager* qm = director();
  return qm ? qm->MainCam.get() : nullptr;
}

// Looked up on each call and not stored back in `fade`, so an empty result here is not remembered.
eng::Ref<Fadeinout> LevelCutScenes::theFade() const {
  if (fade) return fade;
  Fadeinout* f = getComponent<Fadeinout>();
  return f ? f->ref<Fadeinout>() : eng::Ref<Fadeinout>();
}

void LevelCutScenes::CameraBrainOn() {
  if (eng::GameObject* cam = mainCam())
    if (auto* brain = cam->getComponent<eng::CameraBrain>()) brain->setEnabled(true);
}

void LevelCutScenes::CameraBrainOff() {
  if (eng::GameObject* cam = mainCam())
    if (auto* brain = cam->getComponent<eng::CameraBrain>()) brain->setEnabled(false);
}

// ---- Intro shapes ----

void LevelCutScenes::startIntro(eng::Sequence seq, const ObjectRef& bike) {
  // The InfoBox and Level0 endings do not turn the controls back on, so after those the player
  // stays without them until something else does.
  if (QuestManager* qm = director()) qm->ControlsOff();
  if (bike) followBike(bike);
  // Takes the number left by intro() and resets it. A LevelN called directly therefore runs as -1:
  // it cannot be skipped and is not recorded as seen.
  introNumber_ = std::exchange(pendingIntro_, -1);
  introRunning_ = true;
  skipping_ = false;
  // A missing preference counts as allowed; only a stored 0 forbids skipping.
  const bool skipAllowed =
      !prefs().hasKey(prefkeys::kSkipSeenIntros) || prefs().getInt(prefkeys::kSkipSeenIntros) != 0;
  // Intro 7 is not skippable on its first run, because its key is not yet 1. introEnded writes the
  // 1, and the next run shows the hint.
  introSkippable_ = skipAllowed && introNumber_ >= 0 && prefs().getInt(seenKey(introNumber_)) == 1;
  Steps::show(SkipHint, introSkippable_);
  startSequence(std::move(seq), "intro");
}

std::string LevelCutScenes::seenKey(int introNumber) {
  return prefkeys::kIntroSeenPrefix + std::to_string(introNumber);
}

// ---- Skipping a seen intro ----

namespace {
// Counts only a press or touch that began in this frame, so a finger already resting on the screen
// does not skip the intro.
bool tapped(const eng::Input& in) {
  if (in.getMouseButtonDown(0)) return true;
  for (const eng::Touch& t : in.touches())
    if (t.phase == eng::TouchPhase::Began) return true;
  return false;
}
}  // namespace

void LevelCutScenes::update() {
  if (introSkippable() && tapped(engine().service<eng::Input>())) skipIntro();
}

void LevelCutScenes::skipIntro() {
  if (!introSkippable()) return;
  // Only raises the flag. The running sequence sees it at its next check, rushes through its
  // remaining steps and lets finish clean up, so no camera is left on by stopping it midway.
  skipping_ = true;
  Steps::show(SkipHint, false);
  log().write("Intro skipped");
}

eng::Sequence LevelCutScenes::pause(double seconds) {
  // The flag goes in by address, so a tap during the wait ends it on the next check, and later
  // waits of the same intro end at once.
  eng::Sequence held = Steps::hold(time(), seconds, &skipping_);
  co_await held;
}

void LevelCutScenes::introFade() {
  // A skip prevents new fades but does not stop one already running.
  if (!skipping_) Steps::fade(theFade());
}

// Every intro's last step: from now on it counts as seen.
void LevelCutScenes::introEnded() {
  // Without a running intro nothing is written, so a stray call cannot mark an intro as seen.
  if (!introRunning_) return;
  introRunning_ = false;
  skipping_ = false;
  Steps::show(SkipHint, false);
  if (introNumber_ >= 0) prefs().setInt(seenKey(introNumber_), 1);
}

void LevelCutScenes::showInfoBox() {
  QuestManager* qm = director();
  if (!qm) return;
  Quests* q = qm->quests();
  // Without Quests the box still opens, with an empty statement.
  qm->showInfoBox(q ? q->statementOf(qm->questId) : std::string(), qm->questId);
}

void LevelCutScenes::finish(Ending ending) {
  // Comes before the ending's own steps, so the skip state and hint are already cleared when the
  // box opens or the controls return.
  introEnded();
  QuestManager* qm = director();
  switch (ending) {
    case Ending::InfoBox: showInfoBox(); break;
    case Ending::InfoBoxControlsOn:
      showInfoBox();
      if (qm) qm->ControlsOn();
      break;
    case Ending::ControlsOnOnly:
      if (qm) qm->ControlsOn();
      break;
    case Ending::Level0:
      if (qm) qm->ControlsOff();
      if (eng::GameObject* cam = mainCam()) cam->setActive(true);
      showInfoBox();
      break;
  }
}

// The riding levels open on the bicycle, which the follow camera keeps in view.
void LevelCutScenes::followBike(const ObjectRef& bike) {
  // The bike appears even when there is no follow camera to aim at it.
  Steps::show(bike, true);
  eng::GameObject* cam = mainCam();
  auto* follow = cam ? cam->getComponent<eng::FollowCamera>() : nullptr;
  if (!follow) return;
  follow->setTarget(bike.get());
  // Stays in force after the intro; nothing here restores the earlier height.
  follow->height = 0.5f;
}

// Takes the list by value, so the sequence keeps its own copy across its waits. The other shapes
// do the same.
eng::Sequence LevelCutScenes::oneView(ObjectList cams) {
  Steps::camera(cams, 0, true);
  co_await pause(4);
  Steps::camera(cams, 0, false);
  finish(Ending::InfoBox);
}

// The fade starts at 2 s and the camera goes off at 3 s, when the screen has just turned fully
// white.
eng::Sequence LevelCutScenes::oneViewWithFade(ObjectList cams) {
  Steps::camera(cams, 0, true);
  co_await pause(2);
  introFade();
  co_await pause(1);
  Steps::camera(cams, 0, false);
  finish(Ending::InfoBoxControlsOn);
}

// Only the end is covered by a fade; the change between the views is a plain cut. With 4 and 2,
// camera 0 shows until 4 s, the fade starts at 6 s and the intro ends at 7 s.
eng::Sequence LevelCutScenes::twoViews(ObjectList cams, double first, double second, Ending ending) {
  Steps::camera(cams, 0, true);
  co_await pause(first);
  Steps::camera(cams, 0, false);
  Steps::camera(cams, 1, true);
  co_await pause(second);
  introFade();
  co_await pause(1);
  Steps::camera(cams, 1, false);
  finish(ending);
}

eng::Sequence LevelCutScenes::busArrival(ObjectRef bus, ObjectList kids, ObjectList cams, Ending ending) {
  // Made before it is awaited: a temporary argument must not span the suspension.
  eng::Sequence arrival = Steps::busArrival({bus, kids, cams, theFade(), &time(), &skipping_});
  co_await arrival;
  finish(ending);
}

// The first group gives way to the second at 5 s, under the white, and the intro ends at 9 s
// without another fade. The second group stays visible afterwards, unlike the kids of a bus
// arrival.
eng::Sequence LevelCutScenes::classArrival(ObjectList first, AnimatorList runners, ObjectList second,
                                           ObjectList cams) {
  Steps::showAll(first, true);
  Steps::setBoolAll(runners, "run", true);
  Steps::camera(cams, 0, true);
  co_await pause(4);
  introFade();
  co_await pause(1);
  Steps::showAll(first, false);
  Steps::showAll(second, true);
  Steps::camera(cams, 0, false);
  Steps::camera(cams, 1, true);
  co_await pause(4);
  Steps::camera(cams, 1, false);
  finish(Ending::InfoBox);
}

// ---- The intros ----

void LevelCutScenes::Level0() {
  startIntro(busArrival(Level0BusModel, Level0Kids, Level0Cameras, Ending::Level0));
}
void LevelCutScenes::Level1() { startIntro(oneView(Level1Cameras)); }
void LevelCutScenes::Level2() { startIntro(oneView(Level2Cameras)); }
void LevelCutScenes::Level3() { startIntro(twoViews(Level3Cameras, 4, 4, Ending::InfoBox)); }
// The math and colour classes open in the general classroom.
void LevelCutScenes::Level4() { startIntro(oneView(Level1Cameras)); }
void LevelCutScenes::Level5() {
  startIntro(classArrival(Level5Models1, Level5Animator, Level5Models2, Level5Cameras));
}
void LevelCutScenes::Level6() { startIntro(oneView(Level1Cameras)); }
void LevelCutScenes::Level7() { startIntro(twoViews(Level7Cameras, 4, 4, Ending::InfoBox)); }
void LevelCutScenes::Level8() { startIntro(oneView(Level8Cameras)); }
void LevelCutScenes::Level9() { startIntro(twoViews(Level9Cameras, 4, 4, Ending::InfoBox)); }
void LevelCutScenes::Level10() { startIntro(oneView(Level10Cameras)); }
void LevelCutScenes::Level11() { startIntro(twoViews(Level11Cameras, 4, 2, Ending::InfoBoxControlsOn)); }
void LevelCutScenes::Level12() { startIntro(twoViews(Level12Cameras, 2, 2, Ending::InfoBoxControlsOn)); }
// Passing the bike makes startIntro show it and aim the follow camera at it before the first view
// begins.
void LevelCutScenes::Level13() {
  startIntro(twoViews(Level13Cameras, 2, 2, Ending::InfoBoxControlsOn), BiCycle);
}
void LevelCutScenes::Level14() { startIntro(oneViewWithFade(Level14Cameras)); }
void LevelCutScenes::Level15() { startIntro(twoViews(Level15Cameras, 2, 2, Ending::InfoBoxControlsOn)); }
void LevelCutScenes::Level16() { startIntro(oneViewWithFade(Level16Cameras)); }
void LevelCutScenes::Level17() { startIntro(oneView(Level17Cameras)); }
void LevelCutScenes::Level18() { startIntro(twoViews(Level18Cameras, 4, 4, Ending::InfoBox)); }
void LevelCutScenes::Level19() {
  startIntro(busArrival(Level19BusModel, Level19Kids, Level19Cameras, Ending::ControlsOnOnly));
}
void LevelCutScenes::Level20() { startIntro(oneView(Level20Cameras)); }
void LevelCutScenes::Level21() {
  startIntro(twoViews(Level21Cameras, 2, 2, Ending::InfoBoxControlsOn), BiCycle21);
}
void LevelCutScenes::Level22() {
  startIntro(classArrival(Level22Models1, Level22Animator, Level22Models2, Level22Cameras));
}
void LevelCutScenes::Level23() { startIntro(twoViews(Level23Cameras, 4, 2, Ending::InfoBoxControlsOn)); }

// Names must match exactly. Null means either an unknown name or a marker that was not assigned.
eng::GameObject* LevelCutScenes::marker(std::string_view name) const {
  if (name == "WhiteBoardPoint") return WhiteBoardPoint.get();
  if (name == "TablePoint") return TablePoint.get();
  if (name == "TablePoint22") return TablePoint22.get();
  return nullptr;
}

// Returns false for numbers outside 0 to 23, without logging or starting anything. True means the
// intro was started, not that it has ended.
bool LevelCutScenes::intro(int number) {
  // Plain function pointers: GCC's bounds sanitizer misreads arrays of member pointers.
  using Intro = void (*)(LevelCutScenes&);
  // The position in the table is the intro number, so the order matters. A new level needs both a
  // larger size and its own entry, since a missing entry would be a null pointer that gets called.
  static constexpr std::array<Intro, 24> kIntros{{
      [](LevelCutScenes& c) { c.Level0(); },  [](LevelCutScenes& c) { c.Level1(); },
      [](LevelCutScenes& c) { c.Level2(); },  [](LevelCutScenes& c) { c.Level3(); },
      [](LevelCutScenes& c) { c.Level4(); },  [](LevelCutScenes& c) { c.Level5(); },
      [](LevelCutScenes& c) { c.Level6(); },  [](LevelCutScenes& c) { c.Level7(); },
      [](LevelCutScenes& c) { c.Level8(); },  [](LevelCutScenes& c) { c.Level9(); },
      [](LevelCutScenes& c) { c.Level10(); }, [](LevelCutScenes& c) { c.Level11(); },
      [](LevelCutScenes& c) { c.Level12(); }, [](LevelCutScenes& c) { c.Level13(); },
      [](LevelCutScenes& c) { c.Level14(); }, [](LevelCutScenes& c) { c.Level15(); },
      [](LevelCutScenes& c) { c.Level16(); }, [](LevelCutScenes& c) { c.Level17(); },
      [](LevelCutScenes& c) { c.Level18(); }, [](LevelCutScenes& c) { c.Level19(); },
      [](LevelCutScenes& c) { c.Level20(); }, [](LevelCutScenes& c) { c.Level21(); },
      [](LevelCutScenes& c) { c.Level22(); }, [](LevelCutScenes& c) { c.Level23(); },
  }};
  if (number < 0 || number >= int(kIntros.size())) return false;
  log().write("Intro Level" + std::to_string(number));
  // Must be set before the call, because startIntro reads it to find the seen key.
  pendingIntro_ = number;
  kIntros[size_t(number)](*this);
  pendingIntro_ = -1;
  return true;
}

}  // namespace game
