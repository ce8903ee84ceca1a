/*
 * Runs one aimed throw at a time as a loop between the button, the frame update and a timed
 * sequence. BallHit only samples the bar and raises `allow`; the next update consumes that flag
 * and applies the forces, while NextHit, started by the same press, waits out the flight and
 * resets the ball. The trigger callback can arrive during that wait, and it leaves `GoalDone`
 * behind so that the sequence knows whether to show a miss. Hiding the button and stopping the bar
 * keep a second press out until NextHit restores both.
 */
#include "sports/ThrowBall.h"

#include <sstream>

#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/kits/CameraBrain.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "sports/SportSound.h"

namespace game {

namespace {

std::string vectorText(eng::Vec3 v) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(2);
  out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
  return out.str();
}

}  // namespace

void ThrowBall::start() {
  // When the scene has no quest manager, a reference assigned beforehand is kept.
  if (auto* qm = scene().findObjectOfType<QuestManager>()) QuestM = qm->ref<QuestManager>();
}

void ThrowBall::Setting(int Throw1, int Goal1) {
  Goal = Goal1;
  Throw = Throw1;
  SceneRefs::setShown(GoalImage, true);
  SceneRefs::setShown(ThrowImage, true);
  writeCounters();
  if (ScrollObject)
    ScrollObject->setActive(true);
  else if (Scroll)
    Scroll->gameObject().setActive(true);
  SceneRefs::setShown(HitButton, true);
}

void ThrowBall::BallHit() {
  allow = true;
  allowScroll = false;
  SceneRefs::setShown(HitButton, false);
  // The bar is sampled here, so launch judges the value at the press and not one from a later
  // frame.
  ScrollValue = barValue();
  --Throw;
  writeCounters();
  SportSound::playOnce(*this, soundSource, BallHitSound, 1);
  startSequence(NextHit(), "NextHit");
}

void ThrowBall::Ball() {
  --Throw;
  writeCounters();
  SportSound::playOnce(*this, soundSource, BallHitSound, 1);
  // Unlike BallHit, this spends a throw without launching: clearing `allow` also cancels a launch
  // still waiting for update.
  allow = false;
  startSequence(NextHit(), "NextHit");
}

void ThrowBall::update() {
  if (allow) {
    // Cleared before launching, so one press gives one launch.
    allow = false;
    launch();
  }
  bar_.sweep(Scroll, dir, allowScroll, allowScroll, 0.1f * float(Speed) * time().deltaTime());
}

void ThrowBall::launch() {
  const float v = ScrollValue;
  eng::Vec3 base;
  if (PowerBar::inBand(v, MinValue, MaxValue)) {
    log().write("right");
    base = {ThrowForceinX, ThrowForceinY, ThrowForceinZ};
  } else if (v >= MaxValue) {
    log().write("wrong");
    base = {ThrowForceinX, WrongThrowForceinY, ThrowForceinZ};
  } else {
    log().write("wrong");
    base = {WrongThrowForceinX, ThrowForceinY, ThrowForceinZ};
  }
  // Direction points from the target to the ball, hence the minus signs in the second force. With
  // the ball at z 0, the target at z 10 and the default factor 50, Direction.z is -10 and the pull
  // is +500, on top of the base 50.
  if (Target) Direction = transform().position() - Target->transform().position();
  if (PowerBar::inBand(v, MinValue, MaxValue)) log().write(vectorText(Direction));
  auto* body = getComponent<eng::Rigidbody>();
  if (!body) return;
  // NextHit leaves the body kinematic, and a kinematic body does not respond to forces.
  body->isKinematic = false;
  body->addForce(base);
  body->addForce({-Direction.x * ThrowForceinX, -Direction.y * ThrowForceinY, -Direction.z * ThrowForceinZ});
}

void ThrowBall::onTriggerEnter(eng::GameObject& other) {
  if (!other.compareTag("Goal")) return;
  SportSound::playOnce(*this, soundSource, ApplauseSound, 1);
  --Goal;
  GoalDone = true;
  writeCounters();
  SceneRefs::setShown(GoalImageEffect, true);
  log().write("Goal");
  if (Goal == 0 && QuestM) QuestM->reportSuccess();
}

eng::Sequence ThrowBall::NextHit() {
  co_await eng::wait(4);
  if (!GoalDone) SceneRefs::setShown(MissedImageEffect, true);
  log().write("ok");
  if (QuestM && QuestM->MainCam)
    if (auto* brain = QuestM->MainCam->getComponent<eng::CameraBrain>()) brain->setEnabled(false);
  setBallShown(false);
  if (auto* body = getComponent<eng::Rigidbody>()) {
    body->isKinematic = true;
    body->setVelocity({});
    body->setAngularVelocity({});
  }
  co_await eng::wait(2);
  SceneRefs::setShown(GoalImageEffect, false);
  SceneRefs::setShown(MissedImageEffect, false);
  // Reset for the next throw, otherwise an earlier goal would suppress its miss effect.
  GoalDone = false;
  if (Throw <= 0) {
    Check();
    co_return;
  }
  if (BallPosition) {
    transform().setPosition(BallPosition->transform().position());
    transform().setRotation(BallPosition->transform().rotation());
  }
  co_await eng::wait(1);
  setBallShown(true);
  SceneRefs::setShown(HitButton, true);
  allowScroll = true;
}

void ThrowBall::Check() {
  if (!QuestM) return;
  if (Goal == 0)
    QuestM->reportSuccess();
  else
    QuestM->GameOver();
}

// The ball is hidden by its look only: switching its object off would end the
// throw's own sequence.
void ThrowBall::setBallShown(bool on) {
  if (auto* mesh = getComponent<eng::MeshRenderer>()) mesh->setEnabled(on);
}

void ThrowBall::writeCounters() {
  if (GoalText) GoalText->text = std::to_string(Goal);
  if (ThrowText) ThrowText->text = std::to_string(Throw);
}

}  // namespace game
