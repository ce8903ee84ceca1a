/*
 * Carries one kick from flight to result and back to the spot. The shoot-out controller sets
 * bKicked and calls spawn; update then applies the pull while DestroyFootball counts down to the
 * reset. Trigger contacts decide the result, and ShowText presents it a second later. Score, kicks
 * left and the frozen bar value live in the controller, reached through the director, so the two
 * classes must agree on when each changes.
 */
#include "sports/BallKick.h"

#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "sports/FootBallHitPoint.h"
#include "sports/PowerBar.h"
#include "sports/SportSound.h"

namespace game {

void BallKick::start() {
  // Found first because hitPoint looks for the controller on the director's object. Without it no
  // goal is counted and no level ends from here.
  if (auto* qm = scene().findObjectOfType<QuestManager>()) questM = qm->ref<QuestManager>();
  SceneRefs::setShown(Arrow, true);
  if (auto* body = getComponent<eng::Rigidbody>()) {
    rb = body->ref<eng::Rigidbody>();
    body->mass = kBallMass;
  }
  setTrail(true);
  transform().setEulerAngles({0, 15, 0});
  setAim(true);
  SceneRefs::setShown(GoalText, false);
  SceneRefs::setShown(MissText, false);
  if (SpawnPosition) transform().setPosition(SpawnPosition->transform().position());
}

FootBallHitPoint* BallKick::hitPoint() const {
  return questM ? questM->gameObject().getComponent<FootBallHitPoint>() : nullptr;
}

void BallKick::update() {
  if (bKicked) pull();
}

void BallKick::pull() {
  // ScrollValue is read rather than the live bar, so the choice stays the same for the whole
  // flight. With a band of 0.4 to 0.6, a value of 0.7 picks the right point and 0.3 the left.
  const FootBallHitPoint* hp = hitPoint();
  const float v = hp ? hp->ScrollValue : 0;
  ObjectRef point;
  if (PowerBar::inBand(v, MinValue, MaxValue))
    point = Target;
  else if (v >= MaxValue)
    point = FalsePointRight;
  else if (v <= MinValue)
    point = FalsePointLeft;
  // Direction runs from the point to the ball, which is why the force below negates it. A point 10
  // units farther along z gives Direction.z = -10 and, with ThrowForceinZ at 50, a force of +500.
  if (point) Direction = transform().position() - point->transform().position();
  if (!rb) return;
  // The reset leaves the body kinematic, and a kinematic body ignores forces.
  rb->isKinematic = false;
  rb->addForce({-Direction.x * ThrowForceinX, -Direction.y * ThrowForceinY, -Direction.z * ThrowForceinZ});
}

void BallKick::spawn() {
  Allow = false;
  OffObjects();
  startSequence(DestroyFootball(), "DestroyFootball");
}

void BallKick::OffObjects() {
  for (auto& b : KickButton) SceneRefs::setShown(b, false);
  setAim(false);
  SceneRefs::setShown(Arrow, false);
}

void BallKick::OffHitButtons() {
  SceneRefs::setShown(BallHitButton, false);
  for (auto& b : BallHitButtons) SceneRefs::setShown(b, false);
}

void BallKick::OnHitButtons() {
  SceneRefs::setShown(BallHitButton, true);
  for (auto& b : BallHitButtons) SceneRefs::setShown(b, true);
}

void BallKick::onTriggerEnter(eng::GameObject& other) {
  FootBallHitPoint* hp = hitPoint();
  if (other.compareTag("Enemy")) {
    stopBall();
    // Ends the pull, which would otherwise keep driving the ball into the keeper.
    bKicked = false;
    startSequence(ShowText(), "ShowText");
    // A keeper touch after a goal in the same kick does not show a miss.
    if (!GoalDone) {
      SceneRefs::setShown(MissText, true);
      playResult(OppsSound);
    }
    endIfOutOfKicks();
  } else if (other.compareTag("Goal")) {
    log().write("Goal");
    // Goal holds the goals still needed, so scoring lowers it and zero wins the level.
    if (hp) --hp->Goal;
    stopBall();
    GoalDone = true;
    startSequence(ShowText(), "ShowText");
    if (hp && hp->Goal == 0) {
      if (questM) questM->reportSuccess();
    } else {
      endIfOutOfKicks();
    }
  }
}

void BallKick::endIfOutOfKicks() {
  const FootBallHitPoint* hp = hitPoint();
  // Shoot has already spent this kick, so Kick is 0 during the last ball's flight. One goal needed
  // and no kicks left ends the level.
  if (hp && hp->Goal > 0 && hp->Kick == 0 && questM) questM->GameOver();
}

void BallKick::stopBall() {
  if (rb) {
    rb->setVelocity({});
    // At mass 100 instead of 0.5 the same force accelerates the ball 200 times less. This matters
    // after a goal, where the pull runs on until the reset.
    rb->mass = kStoppedMass;
  }
  setTrail(false);
}

// One result sound per kick, whichever contact or sequence comes first.
void BallKick::playResult(const std::string& clip) {
  // An empty clip returns before the flag is spent, so a later clip can still play.
  if (clip.empty() || !AllowSound) return;
  AllowSound = false;
  SportSound::playOnce(*this, soundSource, clip, 1);
}

eng::Sequence BallKick::ShowText() {
  co_await eng::wait(kResultDelay);
  // GoalDone is read after the wait, so a ball that touches the keeper and goes in within that
  // second changes from a miss to a goal.
  if (!GoalDone) {
    SceneRefs::setShown(MissText, true);
    playResult(OppsSound);
  } else {
    SceneRefs::setShown(MissText, false);
    SceneRefs::setShown(GoalText, true);
    playResult(GoalSound);
  }
  if (FootBallHitPoint* hp = hitPoint()) hp->writeCounters();
}

eng::Sequence BallKick::DestroyFootball() {
  co_await eng::wait(kResetDelay);
  // Cleared before the ball is moved, so update does not pull it off the spot again.
  bKicked = false;
  if (SpawnPosition) transform().setPosition(SpawnPosition->transform().position());
  if (rb) {
    rb->setVelocity({});
    // Keeps the waiting ball still until the next kick's pull releases it.
    rb->isKinematic = true;
    rb->mass = kBallMass;
  }
  Allow = true;
  FootBallHitPoint* hp = hitPoint();
  if (hp) hp->MainCameKickBallPosition();
  setTrail(true);
  SceneRefs::setShown(Arrow, true);
  setAim(true);
  SceneRefs::setShown(MissText, false);
  SceneRefs::setShown(GoalText, false);
  if (questM) {
    SceneRefs::setShown(questM->info, true);
    SceneRefs::setShown(questM->Pause, true);
  }
  if (hp) {
    // The bar sweeps again only with both this flag and Allow set.
    hp->allowScroll = true;
    hp->ScrollValue = 0;
  }
  GoalDone = false;
  if (auto* collider = getComponent<eng::SphereCollider>()) collider->setEnabled(true);
  AllowSound = true;
  // A last kick that touched neither goal nor keeper has no contact to end the level:
  // with goals still needed it ends here, and no kick button comes back.
  if (hp && hp->Goal > 0 && hp->Kick <= 0) {
    // A contact may have ended the level during the 5 s, so GameOver is skipped once the
    // director's death flag is set.
    if (questM && !questM->death) questM->GameOver();
    co_return;
  }
  OnHitButtons();
}

void BallKick::setAim(bool on) {
  if (!Aim) return;
  if (auto* canvas = Aim->getComponent<eng::Canvas>()) canvas->setEnabled(on);
}

void BallKick::setTrail(bool on) const { SceneRefs::setShown(Trail, on); }

}  // namespace game
