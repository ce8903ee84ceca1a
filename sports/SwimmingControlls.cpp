/*
 * Drives the swimming race through countdown, dive, strokes, turn and finish. Button handlers
 * raise Speed and call Move, which grants a second of swimming; fixedUpdate spends that time and
 * the stamina, while update handles the dive and the direct movement flags. Trigger volumes stop
 * the pupil at the wall, where SwipeManager calls TurnPlayer, or record the finish and call Check.
 * AllowRun gates the physics work, and Run remembers which arm stroked last.
 */
#include "sports/SwimmingControlls.h"

#include <algorithm>

#include "cutscenes/NextActivate.h"
#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/kits/FollowCamera.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Image.h"
#include "sports/AiSwimming.h"
#include "sports/EnableDisableObjects.h"
#include "sports/PowerBar.h"
#include "sports/SportSound.h"
#include "sports/SwipeManager.h"

namespace game {

void SwimmingControlls::start() {
  if (auto* c = getComponent<eng::CharacterController>()) Controller = c->ref<eng::CharacterController>();
  if (auto* qm = scene().findObjectOfType<QuestManager>()) QuestM = qm->ref<QuestManager>();
}

void SwimmingControlls::Setting() {
  // The state is looked up first, so an unset or unknown name leaves the current animation alone.
  if (Anim && !SwimmingAnim.empty() && Anim->hasState(SwimmingAnim)) Anim->play(SwimmingAnim);
  SceneRefs::setShown(SwimmingControl, true);
  startSequence(StartRunning(), "StartRunning");
}

eng::Sequence SwimmingControlls::StartRunning() {
  // An assigned MainCam wins over the quest manager's camera; with neither, the view is left as it
  // is.
  eng::GameObject* cam = MainCam ? MainCam.get() : (QuestM ? QuestM->MainCam.get() : nullptr);
  if (cam)
    if (auto* follow = cam->getComponent<eng::FollowCamera>()) follow->setView(kFollowView);
  co_await eng::nextFrame();
  for (size_t i = 0; i < CountText.size(); ++i) {
    if (i > 0) SceneRefs::setShown(CountText[i - 1], false);
    SceneRefs::setShown(CountText[i], true);
    co_await eng::wait(1);
  }
  if (!CountText.empty()) SceneRefs::setShown(CountText.back(), false);
  SceneRefs::setShown(StaminaImage, true);
  SceneRefs::setShown(JumpButton, true);
  for (const auto* list : {&Opponents, &Opponents2})
    for (const auto& o : *list)
      if (o)
        if (auto* ai = o->getComponent<AiSwimming>()) ai->JumpStart();
  if (QuestM) SceneRefs::setShown(QuestM->SwimmingTutorial, true);
  // The bar starts full whatever Stamina holds; the first swimming step recomputes it from
  // Stamina.
  setFill(1);
}

// Shows one of the first two hints and hides the other; children beyond those two are left
// untouched.
void SwimmingControlls::tutorialHint(int shownChild) {
  if (!QuestM || !QuestM->SwimmingTutorial) return;
  const auto& hints = QuestM->SwimmingTutorial->children();
  for (int i = 0; i < 2 && i < int(hints.size()); ++i) hints[size_t(i)]->setActive(i == shownChild);
}

void SwimmingControlls::JumpStart() {
  tutorialHint(1);
  // Hidden at once, so the button cannot start a second dive.
  SceneRefs::setShown(JumpButton, false);
  startSequence(JumpingRoutine(), "JumpingRoutine");
}

eng::Sequence SwimmingControlls::JumpingRoutine() {
  setAnim("start", true);
  co_await eng::wait(0.3);
  // From here update pulls the pupil toward StartPoint, at most about 6 units in the one second
  // the flag is set.
  jumping = true;
  co_await eng::wait(1);
  transform().translate({0, -0.01f, 0}, eng::Space::World);
  jumping = false;
  // Strokes become available only after the dive has ended.
  setStrokeButtons(true);
}

// One arm's stroke: logs the level (right arm only), hides the swimming hint, plays the
// button sound and, while stamina lasts, speeds up; false when no stamina is left.
bool SwimmingControlls::stroke(bool logLevel) {
  if (logLevel && QuestM) log().write(std::to_string(QuestM->levelno));
  if (QuestM) SceneRefs::setShown(QuestM->SwimmingTutorial, false);
  SportSound::playOnce(*this, soundSource, ButtonSound, 0.3f);
  // Tested after the hint and sound, so a tap without stamina still clicks but gives no speed.
  if (Stamina <= 0) return false;
  // From the default 2, ten strokes reach 7, and further ones add nothing.
  if (Speed < kMaxSpeed) Speed += kSpeedStep;
  return true;
}

void SwimmingControlls::Right() {
  if (!stroke(true)) return;
  // A repeated right tap has already gained speed in stroke, but it buys no swimming time; only a
  // change of arm calls Move.
  if (!Run) {
    Move();
    Run = true;
  }
}

void SwimmingControlls::Left() {
  if (!stroke(false)) return;
  if (Run) {
    Move();
    Run = false;
  }
}

// Has no alternation test: each call with stamina left adds speed and renews the swimming time.
void SwimmingControlls::SwapButton() {
  if (QuestM) log().write(std::to_string(QuestM->levelno));
  if (Stamina <= 0) return;
  if (Speed < kMaxSpeed) Speed += kSpeedStep;
  Move();
}

void SwimmingControlls::Move() {
  setAnim("run", true);
  AllowRun = true;
  // Resets the second instead of adding to it, so quick taps do not pile up time.
  value = 1;
}

void SwimmingControlls::fixedUpdate() {
  if (!AllowRun) return;
  const float t = time().fixedDeltaTime();
  value -= t;
  // Needs both time and a filled bar; an empty bar stops the movement even while value is
  // positive.
  if (value > 0 && fill() > 0) {
    // The step is in metres per second times the step time: Speed 7 over 0.02 s moves 0.14 units.
    const eng::Vec3 step = transform().forward() * (Speed * t);
    if (Controller)
      Controller->move(step);
    else
      transform().translate(step, eng::Space::World);
    // With MaxStamina 1, a full bar shows 0.999 after one step and lasts about 1000 swimming
    // steps.
    Stamina -= kDrain;
    setFill(Stamina / MaxStamina);
    log().write(PowerBar::format(fill()));
  }
  if (value < 0) {
    // Later strokes build the speed up again from zero: 0.5, 1, 1.5.
    Speed = 0;
    setFill(fill() + kRefill);
    Stamina += kRefill;
  }
}

void SwimmingControlls::update() {
  const float dt = time().deltaTime();
  if (MobileControls) {
    const auto& input = engine().service<eng::Input>();
    if (input.getKeyDown("q")) Right();
    if (input.getKeyDown("w")) Left();
  }
  if (UpMove) transform().translate({0, UpDownSpeed * dt, 0}, eng::Space::World);
  if (DownMove) transform().translate({0, -UpDownSpeed * dt, 0}, eng::Space::World);
  if (LeftMove) transform().rotate(eng::Vec3::up(), -Rot_Y, eng::Space::World);
  if (RightMove) transform().rotate(eng::Vec3::up(), Rot_Y, eng::Space::World);
  if (jumping && StartPoint) transform().moveTowards(StartPoint->transform().position(), kDiveSpeed * dt);
}

void SwimmingControlls::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag(NextActivate::kNextPointTag)) {
    // fixedUpdate returns early while this is false, so swimming, draining and refilling all
    // pause.
    AllowRun = false;
    if (auto* scenery = other.getComponent<EnableDisableObjects>()) scenery->Execute();
    SceneRefs::setShown(Turnimage, true);
    // Arms the swipe detection; SwipeManager disarms it after a recognised turn.
    if (auto* swipe = getComponent<SwipeManager>()) swipe->allowSwipe = true;
    setAnim("stop", true);
  } else if (NextActivate::isFinish(other)) {
    // Check reads Positions, so it runs only once this arrival has been accepted.
    if (!NextActivate::arriveAtFinish(other, Positions, *hero())) return;
    setAnim("run", false);
    setStrokeButtons(false);
    Check();
    setAnim("stop", true);
  } else if (other.compareTag("Water")) {
    log().write("Ok");
    SceneRefs::setShown(WaterParticles, true);
    SceneRefs::setShown(waterSoundObj, true);
  }
}

void SwimmingControlls::TurnPlayer() {
  SceneRefs::setShown(Turnimage, false);
  startSequence(turning(), "turning");
}

eng::Sequence SwimmingControlls::turning() {
  // The pupil leaves the wall without its old speed and must stroke to regain it.
  Speed = 0;
  transform().rotate(eng::Vec3::up(), -180, eng::Space::World);
  // Hidden during the half second, so no button tap can call Move before the turn is over.
  setStrokeButtons(false);
  co_await eng::wait(0.5);
  AllowRun = true;
  setStrokeButtons(true);
  setAnim("stop", false);
}

void SwimmingControlls::Check() {
  SceneRefs::setShown(waterSoundObj, false);
  log().write("Check");
  const bool won = !Positions.empty() && Positions.front().get() == hero();
  log().write(won ? "Success" : "Failed");
  // The first arrival decides; running the ending again would repeat the game-over
  // sequence (and offer the skip) for a single lost race.
  if (decided_) return;
  // Set before the ending starts, so a further Check stops at the test above.
  decided_ = true;
  // Only the chosen operand is evaluated, so the other ending's sequence is never created.
  startSequence(won ? Success() : Fail(), won ? "Success" : "Fail");
}

eng::Sequence SwimmingControlls::Success() {
  if (QuestM) QuestM->ControlsOff();
  co_await eng::wait(1);
  SportSound::playOnce(*this, soundSource, ApplauseSound, 1);
  if (QuestM) QuestM->reportSuccess();
}

eng::Sequence SwimmingControlls::Fail() {
  if (QuestM) QuestM->ControlsOff();
  SportSound::playOnce(*this, soundSource, LevelFailSound, 1);
  setAnim("Lose", true);
  co_await eng::wait(1);
  if (QuestM) QuestM->GameOver();
}

// The image's own fill takes precedence; fill_ is read only without an image.
float SwimmingControlls::fill() const {
  return StaminaFillerImage ? StaminaFillerImage->fillAmount() : fill_;
}

void SwimmingControlls::setFill(float f) {
  // Clamped before storing, so the image and the fallback get the same value within 0..1.
  fill_ = std::clamp(f, 0.0f, 1.0f);
  if (StaminaFillerImage) StaminaFillerImage->setFillAmount(fill_);
}

void SwimmingControlls::setAnim(const char* param, bool on) {
  if (Anim) Anim->setBool(param, on);
}

void SwimmingControlls::setStrokeButtons(bool on) {
  SceneRefs::setShown(LeftButton, on);
  SceneRefs::setShown(RightButton, on);
}

// An unset Hero means this object, so finish entries and the winner test use the same identity.
eng::GameObject* SwimmingControlls::hero() { return Hero ? Hero.get() : &gameObject(); }

}  // namespace game
