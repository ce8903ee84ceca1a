/*
 * Switches the active pupil between walking and flight and moves the character controller while a
 * climb or sink flag is set. flyingin and flyingout are mirror images: each sets the attack point,
 * weapons, buttons, pose layer and motor together, so a change to one usually needs its
 * counterpart in the other. flying_ feeds Flying(), while flying_status arms the landing test in
 * update.
 */
#include "player/flying.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/kits/AttackTrigger.h"
#include "engine/kits/CharacterMotor.h"
#include "engine/kits/FollowCamera.h"
#include "engine/kits/TouchController.h"
#include "engine/physics/CharacterController.h"
#include "player/WeaponChange.h"
#include "player/dogsactive.h"

namespace game {

namespace {

void show(const eng::Ref<eng::GameObject>& o, bool shown) {
  if (o) o->setActive(shown);
}

}  // namespace

void flying::start() {
  up = down = flying_status = flying_ = false;
  // The take-off button is hidden too; in this class only flyingout shows it again.
  for (auto* b : {&btn_up, &btn_down, &btn_flyin, &btn_flyout}) show(*b, false);
}

// Falls back to this object when the director, its dogsactive or the pupil is unset, so the result
// is never null and callers use it unchecked.
eng::GameObject* flying::activePupil() const {
  if (Questmanager)
    if (auto* active = Questmanager->getComponent<dogsactive>())
      if (eng::GameObject* pupil = active->getActivePlayer()) return pupil;
  return &gameObject();
}

eng::CharacterController* flying::body() const {
  return activePupil()->getComponent<eng::CharacterController>();
}

void flying::setZone(int index, bool shown) const {
  if (Cfpp)
    if (auto* kit = Cfpp->getComponent<eng::TouchController>()) kit->setZone(index, shown);
}

void flying::setFlightPose(float weight) const {
  auto* trigger = getComponent<eng::AttackTrigger>();
  eng::GameObject* model = trigger ? trigger->mainModel.get() : nullptr;
  auto* anim = model ? model->getComponent<eng::Animator>() : nullptr;
  // Layer 1 exists only when the animator has at least two layers; a model with fewer keeps its
  // pose.
  if (anim && anim->layerCount() > kFlightLayer) anim->setLayerWeight(kFlightLayer, weight);
}

void flying::setMotor(bool walking) const {
  if (auto* motor = activePupil()->getComponent<eng::CharacterMotor>()) {
    motor->gravity = walking ? kWalkGravity : 0;
    motor->setEnabled(walking);
  }
}

void flying::flyingin() {
  attackPoint = AttackPointFly;
  show(Cfpp, true);
  setZone(kWalkZone, false);
  if (auto* weapons = getComponent<WeaponChange>()) {
    weapons->GunOn();
    weapons->GunAxe = true;
  }
  flying_ = flying_status = true;
  up = down = false;
  show(btn_up, true);
  show(btn_down, true);
  show(btn_flyout, true);
  show(btn_flyin, false);
  setFlightPose(1);
  setMotor(false);
  // The hop takes the pupil off the ground, because update lands a flying pupil as soon as its
  // controller reports being grounded.
  if (auto* cc = body()) cc->move(eng::Vec3::up() * kLift);
}

void flying::flyingout() {
  attackPoint = AttackPointGround;
  setZone(kWalkZone, true);
  if (auto* weapons = getComponent<WeaponChange>()) {
    weapons->AxeOn();
    weapons->GunAxe = false;
  }
  if (Cameraobj)
    if (auto* follow = Cameraobj->getComponent<eng::FollowCamera>()) {
      follow->setEnabled(false);
      eng::Ref<eng::FollowCamera> again = follow->ref<eng::FollowCamera>();
      // The callback holds a Ref and tests it, since the camera may be gone when the delay ends.
      invoke("cameraBack", kCameraBreak, [again] {
        if (again) again->setEnabled(true);
      });
    }
  show(Cfpp, true);
  flying_ = flying_status = up = down = false;
  show(btn_up, false);
  show(btn_down, false);
  show(btn_flyout, false);
  show(btn_flyin, true);
  setFlightPose(0);
  setMotor(true);
}

// Ends the climb or descent but not the flight: the motor stays off, so the pupil hovers at the
// height noted in pos_y.
void flying::stop() {
  up = down = false;
  pos_y = activePupil()->transform().position().y;
}

void flying::update() {
  eng::CharacterController* cc = body();
  if (!cc) return;
  // Scaled by frame time: a 0.02 s frame moves the pupil 10 * 0.02 = 0.2 units.
  const float step = kClimbSpeed * float(time().deltaTime());
  if (up) cc->move(eng::Vec3::up() * step);
  if (down) cc->move(eng::Vec3::up() * -step);
  // Tested after the moves, so a descent can land in the same frame. flyingout clears
  // flying_status, which keeps this from repeating on the ground.
  if (cc->isGrounded() && flying_status) {
    flyingout();
    log().write("grounded");
  }
}

}  // namespace game
