/*
 * Runs a shooting activity from takeover to final hit. Setting prepares the view and selects the
 * type, OnAction passes each press to the matching shot, and the three shots share launch and one
 * cooldown flag. Hits come back separately through AddCount, so shooting itself never changes the
 * score.
 */
#include "sports/FPSSports.h"

#include <algorithm>

#include "director/SceneRefs.h"
#include "director/WorldTouches.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "sports/SportSound.h"

namespace game {

void FPSSports::Setting(const std::string& SportName) {
  // The rest of the takeover goes ahead even when there are no object touches to stop.
  if (QuestM)
    if (auto* touch = QuestM->getComponent<WorldTouches>()) touch->stopWorldTouches();
  SceneRefs::setShown(MainCam, false);
  SceneRefs::setShown(Controlls, true);
  SceneRefs::setShown(Crosshair, true);
  if (TotalCount_Text) TotalCount_Text->text = std::to_string(kTotal);
  if (Count_Text) Count_Text->text = std::to_string(Count);
  // Names must match exactly: "archery" would still switch the cameras but choose no button.
  if (SportName == "Archery") {
    SceneRefs::setShown(ArcheryButton, true);
    SceneRefs::setShown(ArcheryObject, false);
    fpsType = FPSType::Archery;
  } else if (SportName == "Pellet") {
    SceneRefs::setShown(GunButton, true);
    SceneRefs::setShown(PelletObject, true);
    fpsType = FPSType::PelletShooter;
  }
}

void FPSSports::OnAction() {
  switch (fpsType) {
    case FPSType::Basketball: ThrowBall(); break;
    case FPSType::Archery: ShootArrow(); break;
    case FPSType::PelletShooter: Shootpellet(); break;
  }
}

void FPSSports::ShootArrow() {
  if (!allowAction_) return;
  SceneRefs::setShown(Crosshair, true);
  launch(arrow, arrow.rotation, "Arrow", kShotTilt, arrowThrowForce, true);
  // The cooldown starts even if launch spawned nothing.
  startSequence(delay(), "delay");
  SportSound::playOnce(*this, soundSource, arrowSound, 1);
}

void FPSSports::Shootpellet() {
  if (!allowAction_) return;
  SceneRefs::setShown(Crosshair, true);
  // Pellets use the arrow's force and rotation, so tuning those changes both sports.
  launch(pellet, arrow.rotation, "pellet", kShotTilt, arrowThrowForce, true);
  startSequence(delay(), "delay");
  SportSound::playOnce(*this, soundSource, shootSound, 1);
}

void FPSSports::ThrowBall() {
  if (!allowAction_) return;
  launch(ball, ball.rotation, "Basketball", kBallTilt, ballThrowForce, false);
  startSequence(delay(), "delay");
}

eng::GameObject* FPSSports::launch(const Prefab& prefab, const eng::Quat& rotation, const std::string& name,
                                   float tilt, float force, bool clearVelocity) {
  // Both failure checks come before the tilt, so an early return leaves the attack point's angles
  // untouched.
  if (!attackPoint || !prefab) return nullptr;
  eng::Transform& point = attackPoint->transform();
  eng::GameObject* copy = scene().spawn(prefab.name, point.position(), rotation);
  if (!copy) return nullptr;
  copy->setName(name);
  // The tilt exists only to read a raised forward direction and is set to zero afterwards.
  // Otherwise the point would stay 45 degrees up after a ball. Any local angles it had before are
  // replaced.
  point.setLocalEulerAngles({tilt, 0, 0});
  if (auto* body = copy->getComponent<eng::Rigidbody>()) {
    if (clearVelocity) body->setVelocity({});
    body->addForce(point.forward() * force);
  }
  point.setLocalEulerAngles({0, 0, 0});
  return copy;
}

// With actionDelay at 2, presses during the next 2 s are dropped, not queued.
eng::Sequence FPSSports::delay() {
  allowAction_ = false;
  co_await eng::wait(actionDelay);
  allowAction_ = true;
}

void FPSSports::AddCount() {
  ++Count;
  // Hits after the last one needed still count, but the counter never reads "8 / 7".
  if (Count_Text) Count_Text->text = std::to_string(std::min(Count, kTotal));
  // Equality makes the switch happen once: the seventh hit matches, the eighth does not.
  if (Count == kTotal) SceneRefs::setShown(MainCam, true);
}

}  // namespace game
