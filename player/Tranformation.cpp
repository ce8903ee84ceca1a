/*
 * Changes form by showing and hiding groups of objects, with `flying` and `driving` recording the
 * result. Flight changes take two steps: the public call stores the particle to hide and starts a
 * sequence, which swaps the objects after a wait. Vehicle changes finish within the call and work
 * on `vehicle`, which showDriveButton sets beforehand. The pupil and the flyer are looked up
 * afresh at each use, through dogsactive and the current player selection, so callers must allow
 * for null.
 */
#include "player/Tranformation.h"

#include "director/PlayerSelection.h"
#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/kits/FollowCamera.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "player/dogsactive.h"

namespace game {

using R = SceneRefs;

dogsactive* Tranformation::pupils() const { return getComponent<dogsactive>(); }

QuestManager* Tranformation::director() const { return getComponent<QuestManager>(); }

bool Tranformation::lastQuest() const {
  // With no quest manager this is false, so the guiding arrows still count as wanted.
  QuestManager* qm = director();
  return qm && qm->lastQuest;
}

eng::GameObject* Tranformation::activePupil() const {
  dogsactive* d = pupils();
  return d ? d->getActivePlayer() : nullptr;
}

eng::GameObject* Tranformation::flyer() const {
  return R::at(flyingRobo, engine().service<PlayerSelection>().count);
}

void Tranformation::start() {
  // The opening state is on foot: flying is offered, and the way back to walking is hidden.
  R::setShown(Walk, false);
  setFlyingControls(false);
  R::setShown(rccCanvas, false);
  R::setShown(Fly, true);
  for (auto& robo : flyingRobo) R::setShown(robo, false);
}

void Tranformation::setFlyingControls(bool on) {
  if (flyingCtrlCanvas) flyingCtrlCanvas->setEnabled(on);
}

// The pupil, its joystick and its camera go together.
void Tranformation::showWalker(bool on) {
  dogsactive* d = pupils();
  if (!d) return;
  R::setShown(d->pupil, on);
  R::setShown(d->joysticks, on);
  R::setShown(d->cams, on);
}

void Tranformation::flySetting() {
  eng::GameObject* pupil = activePupil();
  eng::GameObject* p = pupil ? pupil->findChild("Particle") : nullptr;
  // Stored even when null, so the sequence cannot hide a particle left over from the other form.
  particle = p ? p->ref() : nullptr;
  startSequence(toFlying(), "flySetting");
}

eng::Sequence Tranformation::toFlying() {
  co_await eng::wait(kFormDelay);
  R::setShown(Walk, true);
  R::setShown(Fly, false);
  showWalker(false);
  R::setShown(MainControl, false);
  flying = true;
  R::setShown(particle, false);
  const int n = engine().service<PlayerSelection>().count;
  eng::GameObject* robo = flyer();
  if (robo && !lastQuest())
    if (eng::GameObject* a = robo->findChild("Arrow")) a->setActive(true);
  if (eng::GameObject* cam = R::at(Cameras, n)) cam->setActive(true);
  if (robo) robo->setActive(true);
  setFlyingControls(true);
  // Read after the wait, so ground covered during the delay counts: a pupil at height 2 puts the
  // flyer at 12.
  if (robo)
    if (eng::GameObject* pupil = activePupil())
      robo->transform().setPosition(pupil->transform().position() + eng::Vec3::up() * kFlyHeight);
}

void Tranformation::constrain(uint32_t constraints) {
  if (eng::GameObject* robo = flyer())
    if (auto* body = robo->getComponent<eng::Rigidbody>()) {
      body->constraints = constraints;
      // Clearing both velocities as well keeps old motion from resuming when the constraints are
      // lifted.
      if (constraints == eng::RigidbodyConstraints::FreezeAll) {
        body->setVelocity({});
        body->setAngularVelocity({});
      }
    }
}

void Tranformation::walkSetting() {
  // Holds the flyer still during the delay; toWalking lifts the freeze before hiding it, so the
  // next flight does not start frozen.
  constrain(eng::RigidbodyConstraints::FreezeAll);
  eng::GameObject* robo = flyer();
  eng::GameObject* p = robo ? robo->findChild("Particle") : nullptr;
  particle = p ? p->ref() : nullptr;
  startSequence(toWalking(), "walkSetting");
}

eng::Sequence Tranformation::toWalking() {
  co_await eng::wait(kFormDelay);
  R::setShown(Walk, false);
  R::setShown(Fly, true);
  constrain(eng::RigidbodyConstraints::None);
  showWalker(true);
  R::setShown(MainControl, true);
  flying = false;
  R::setShown(particle, false);
  const int n = engine().service<PlayerSelection>().count;
  if (eng::GameObject* cam = R::at(Cameras, n)) cam->setActive(false);
  eng::GameObject* robo = flyer();
  if (robo) robo->setActive(false);
  setFlyingControls(false);
  // The pupil takes over the flyer's exact position, height included.
  if (robo)
    if (eng::GameObject* pupil = activePupil()) pupil->transform().setPosition(robo->transform().position());
}

void Tranformation::RotCamSwitch() {
  // Outside flight the call does nothing.
  if (flying) startSequence(celebrate(), "RotCamSwitch");
}

eng::Sequence Tranformation::celebrate() {
  eng::GameObject* robo = flyer();
  eng::GameObject* found = robo ? robo->findChild("CamRot") : nullptr;
  // Kept as a reference, not a raw pointer, because the sequence uses it again 2 and 4 seconds
  // after it starts.
  ObjectRef cam = found ? found->ref() : nullptr;
  co_await eng::wait(2);
  R::setShown(cam, true);
  co_await eng::wait(2);
  R::setShown(cam, false);
}

void Tranformation::sitInVehicle() {
  eng::GameObject* v = vehicle.get();
  // Refused before anything is changed, so the pupil stays visible and `driving` keeps its value.
  if (!v) {
    log().write("Tranformation: no vehicle to sit in");
    return;
  }
  showWalker(false);
  R::setShown(WalkFromDrive, true);
  R::setShown(Drive, false);
  R::setShown(rccCanvas, true);
  if (auto* body = v->getComponent<eng::Rigidbody>()) body->constraints = eng::RigidbodyConstraints::None;
  if (eng::GameObject* pointer = v->findChild("Pointer"))
    pointer->setActive(false);
  else
    log().write(kNoPointer);
  QuestManager* qm = director();
  if (!lastQuest()) {
    eng::GameObject* a = v->findChild("ArrowObject");
    // Stored even when the mission does not call for showing it; getOutOfVehicle hides whatever is
    // stored here.
    arrow = a ? a->ref() : nullptr;
    if (qm && qm->carMission && arrow) {
      log().write("change car arrow");
      arrow->setActive(true);
    }
  }
  R::setShown(Walk, false);
  R::setShown(Fly, false);
  if (drivingCam) {
    // The target is set before the camera is switched on, so it is already following this vehicle
    // when it becomes active.
    if (auto* follow = drivingCam->getComponent<eng::FollowCamera>()) follow->setTarget(v);
    drivingCam->setActive(true);
  }
  R::setShown(MainControl, false);
  driving = true;
}

void Tranformation::getOutOfVehicle() {
  driving = false;
  showWalker(true);
  R::setShown(arrow, false);
  if (eng::GameObject* v = vehicle.get())
    if (eng::GameObject* pupil = activePupil()) {
      const eng::Vec3 car = v->transform().position();
      const float height = pupil->transform().position().y;
      // The offset does not turn with the vehicle: a car at (10, 0, 20) and a pupil at height 2
      // give (16, 2, 21).
      pupil->transform().setPosition({car.x + kExitOffset.x, height, car.z + kExitOffset.z});
    }
  R::setShown(Walk, false);
  R::setShown(Fly, true);
  R::setShown(rccCanvas, false);
  R::setShown(WalkFromDrive, false);
  // Stays hidden after getting out until showDriveButton is called again.
  R::setShown(Drive, false);
  R::setShown(drivingCam, false);
  R::setShown(MainControl, true);
}

void Tranformation::showDriveButton(eng::GameObject* v) {
  // Passing null clears the vehicle, and sitInVehicle then just logs and returns.
  vehicle = v ? v->ref() : nullptr;
  R::setShown(Drive, true);
  R::setShown(WalkFromDrive, false);
}

// `vehicle` is kept, since getOutOfVehicle still needs it for the exit position.
void Tranformation::hideDriveButton() {
  R::setShown(Drive, false);
  R::setShown(WalkFromDrive, false);
}

// Acts on the chosen flyer's body, not on the pupil or the vehicle.
void Tranformation::freeze() { constrain(eng::RigidbodyConstraints::FreezeAll); }

void Tranformation::unFreeze() { constrain(eng::RigidbodyConstraints::None); }

void Tranformation::spawnWalkerAtPoint(eng::Vec3 pos) {
  if (eng::GameObject* pupil = activePupil()) pupil->transform().setPosition(pos);
}

}  // namespace game
