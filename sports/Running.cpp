/*
 * Runs the race from countdown to result. Setting starts the countdown sequence, which releases
 * the opponents and shows the buttons; Left and Right then feed Move, and update spends the
 * running time that Move grants. The finish trigger records the arrival before Check compares the
 * front of Positions with the pupil, and Check starts one of the two ending sequences.
 */
#include "sports/Running.h"

#include "cutscenes/NextActivate.h"
#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/kits/FollowCamera.h"
#include "sports/KidRunning.h"
#include "sports/SportSound.h"

namespace game {

namespace {

void setScale(const eng::Ref<eng::GameObject>& o, float s) {
  if (o) o->transform().setLocalScale({s, s, s});
}

}  // namespace

void Running::start() {
  if (auto* qm = scene().findObjectOfType<QuestManager>()) QuestM = qm->ref<QuestManager>();
  for (auto& word : CountText) SceneRefs::setShown(word, false);
  SceneRefs::setShown(LeftButton, false);
  SceneRefs::setShown(RightButton, false);
}

void Running::Setting() { startSequence(StartRunning(), "StartRunning"); }

// Empty slots are included, so callers must test each entry.
std::vector<eng::Ref<eng::GameObject>> Running::kids() const {
  return {Kid1, Kid2, Kid3, Kid4, Kid1b, Kid2b, Kid3b, Kid4b};
}

eng::Sequence Running::StartRunning() {
  log().write("start");
  if (QuestM && QuestM->MainCam)
    if (auto* follow = QuestM->MainCam->getComponent<eng::FollowCamera>()) follow->setView(kFollowView);
  // One second here plus one per word: four words make the 5 s countdown.
  co_await eng::wait(1);
  for (size_t i = 0; i < CountText.size(); ++i) {
    if (i > 0) SceneRefs::setShown(CountText[i - 1], false);
    SceneRefs::setShown(CountText[i], true);
    co_await eng::wait(1);
  }
  // The loop hides only the word before the current one, so the last is hidden here.
  if (!CountText.empty()) SceneRefs::setShown(CountText.back(), false);
  for (auto& kid : kids())
    if (kid)
      if (auto* k = kid->getComponent<KidRunning>()) k->moving = true;
  for (const AnimRef& a : {Audience1, Audience2, Audience3, Audience1b, Audience2b, Audience3b})
    if (a) a->setBool("Celeb2", true);
  // Run starts false, so the right button is the first one accepted and is shown large.
  setScale(RightButton, kLargeButton);
  SceneRefs::setShown(LeftButton, true);
  SceneRefs::setShown(RightButton, true);
}

// Runs for refused taps too; the button just pressed shrinks and the other one grows.
void Running::press(bool right) {
  SportSound::playOnce(*this, soundSource, ButtonSound, 0.3f);
  setScale(right ? RightButton : LeftButton, kSmallButton);
  setScale(right ? LeftButton : RightButton, kLargeButton);
}

void Running::Left() {
  press(false);
  // Run is true after an accepted right tap. Right, Right, Left therefore calls Move on the first
  // and third taps only.
  if (Run) {
    Move();
    Run = false;
  }
}

void Running::Right() {
  press(true);
  if (!Run) {
    Move();
    Run = true;
  }
}

void Running::Move() {
  setAnim("run", true);
  AllowRun = true;
  // Sets the time rather than adding to it: a tap with 0.4 s left gives 1 s, not 1.4 s.
  value = 1;
}

void Running::update() {
  if (!AllowRun) return;
  value -= time().deltaTime();
  if (value > 0) {
    setAnim("run", true);
    SceneRefs::setShown(RunningSoundObj, true);
    if (Target) transform().moveTowards(Target->transform().position(), Speed * time().deltaTime());
  }
  // AllowRun stays set, so this repeats each frame until the next accepted tap restores value.
  if (value < 0) {
    setAnim("run", false);
    SceneRefs::setShown(RunningSoundObj, false);
  }
}

void Running::onTriggerEnter(eng::GameObject& other) {
  if (!other.compareTag(NextActivate::kFinalPointTag)) return;
  if (!NextActivate::arriveAtFinish(other, Positions, gameObject())) return;
  setAnim("run", false);
  SceneRefs::setShown(LeftButton, false);
  SceneRefs::setShown(RightButton, false);
  Check();
}

void Running::Check() {
  // Disables the source itself, since update can still show the sound object while value is above
  // 0.
  if (RunningSoundObj)
    if (auto* source = RunningSoundObj->getComponent<eng::AudioSource>()) source->setEnabled(false);
  log().write("Check");
  eng::GameObject* hero = Hero ? Hero.get() : &gameObject();
  // Only the first entry matters; an empty list counts as a loss.
  if (!Positions.empty() && Positions.front().get() == hero) {
    log().write("Success");
    startSequence(Success(), "Success");
  } else {
    startSequence(Fail(), "Fail");
    log().write("Failed");
  }
}

eng::Sequence Running::Success() {
  if (QuestM) QuestM->ControlsOff();
  co_await eng::wait(1);
  SportSound::playOnce(*this, soundSource, ApplauseSound, 1);
  setAnim("Celeb", true);
  if (QuestM) QuestM->reportSuccess();
}

eng::Sequence Running::Fail() {
  if (QuestM) QuestM->ControlsOff();
  SportSound::playOnce(*this, soundSource, LevelFailSound, 1);
  setAnim("Lose", true);
  co_await eng::wait(1);
  if (QuestM) QuestM->GameOver();
}

void Running::setAnim(const char* param, bool on) {
  if (Anim) Anim->setBool(param, on);
}

}  // namespace game
