/*
 * Drives the rider's animator from the input record and mirrors the bike's crash as a ragdoll.
 * update() copies the tilt of the physics joint, moves the posture blends, handles a restart, then
 * checks for a crash and picks the look point that onAnimatorIK() uses. ragdollLaunched is the
 * shared state: createRagDoll() sets it and a restart clears it. Without the joint or the input
 * record update() does nothing.
 */
#include "vehicles/bike_logic.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/ScondBike.h"
#include "vehicles/controlHub.h"

namespace game {

// Paths are relative to the rider and are looked up on the ragdoll too, so both skeletons must use
// these names. Entry 0 must stay the hips, since that index is hidden on a crash and shown again
// on restart.
const std::array<const char*, 11> bike_logic::kBones = {
    "root/Hips",
    "root/Hips/Spine/Chest",
    "root/Hips/Spine/Chest/Neck/Head",
    "root/Hips/Spine/Chest/lShoulder/lArm",
    "root/Hips/Spine/Chest/lShoulder/lArm/lForearm",
    "root/Hips/Spine/Chest/rShoulder/rArm",
    "root/Hips/Spine/Chest/rShoulder/rArm/rForearm",
    "root/Hips/lUpperLeg",
    "root/Hips/lUpperLeg/lLeg",
    "root/Hips/rUpperLeg",
    "root/Hips/rUpperLeg/rLeg",
};

// The sign of rate gives the direction and selects the clamp. With input 1, rate 8 and dt 0.02, a
// blend of 0.5 becomes 0.66. A blend already beyond the input, such as 0.8 against 0.3, goes to
// 0.3 at once.
float bike_logic::blendToward(float blend, float input, float rate, float dt) {
  const float next = blend + rate * dt;
  return rate > 0 ? std::min(next, input) : std::max(next, input);
}

// Steps against the sign of blend: at rate 6 and dt 0.02, 0.5 becomes 0.38 and -0.5 becomes -0.38.
// Exactly 0 is left alone.
float bike_logic::comeBack(float blend, float rate, float dt) {
  if (blend > 0) return blend - rate * dt;
  if (blend < 0) return blend + rate * dt;
  return blend;
}

eng::Animator* bike_logic::anim() const { return getComponent<eng::Animator>(); }

void bike_logic::start() {
  outsideControls = nullptr;
  if (eng::GameObject* s = scene().find(controlHub::kObjectName)) {
    ctrlHub = s->ref();
    if (auto* h = s->getComponent<controlHub>()) outsideControls = h->ref<controlHub>();
  }
  lookPoint = camPoint;
  if (bikeRideOn)
    if (auto* bike = bikeRideOn->getComponent<ScondBike>()) bikeStatusCrashed = bike->ref<ScondBike>();
  // Layer index 2 exists only when there are at least three layers.
  if (eng::Animator* a = anim(); a && a->layerCount() > 2) a->setLayerWeight(2, 0);
}

void bike_logic::onAnimatorIK(int /*layer*/) {
  eng::Animator* a = anim();
  if (!a) return;
  // The integer weights need the explicit casts, because brace initialisation rejects a narrowing
  // conversion from int to float.
  const struct {
    eng::AvatarIKGoal goal;
    const eng::Ref<eng::GameObject>& target;
    float weight;
  } goals[] = {{eng::AvatarIKGoal::RightHand, IK_rightHandTarget, float(IK_rightWeight)},
               {eng::AvatarIKGoal::LeftHand, IK_leftHandTarget, float(IK_leftWeight)},
               {eng::AvatarIKGoal::RightFoot, IK_rightLegTarget, IK_rightLegWeight},
               {eng::AvatarIKGoal::LeftFoot, IK_leftLegTarget, float(IK_leftLegWeight)}};
  for (const auto& g : goals) {
    eng::GameObject* t = g.target.get();
    // A limb without a target is passed over and the others are still placed.
    if (!t) continue;
    a->setIKPositionWeight(g.goal, g.weight);
    a->setIKRotationWeight(g.goal, g.weight);
    a->setIKPosition(g.goal, t->transform().position());
    a->setIKRotation(g.goal, t->transform().rotation());
  }
  if (lookPoint) {
    a->setLookAtPosition(lookPoint->transform().position());
    a->setLookAtWeight(0.35f);
  }
}

void bike_logic::update() {
  eng::GameObject* joint = fakeCharPhysJoint.get();
  controlHub* in = outsideControls.get();
  if (!joint || !in) return;
  const float dt = time().deltaTime();
  const eng::Vec3 j = joint->transform().localEulerAngles();
  // Pitch and yaw come from the joint, while the rider keeps its own roll.
  transform().setLocalEulerAngles({j.x, j.y, transform().localEulerAngles().z});
  postureBlends(*in, dt);
  restartCheck(*in);
  bikerComeback();
  // ragdollLaunched limits this to one launch per crash. restartCheck() clears it earlier in the
  // same frame, so the bike's crashed flag must be down by then or another doll is launched.
  if (bikeRideOn && bikeRideOn->name() == ScondBike::kObjectName && bikeStatusCrashed &&
      bikeStatusCrashed->crashed && !ragdollLaunched)
    createRagDoll();
  lookPointCheck();
  speedCheck();
}

void bike_logic::postureBlends(const controlHub& in, float dt) {
  // Steering and sideways mass shift feed one blend, as do pedalling and fore-aft shift. Rows run
  // in order on the live value: with both sideways inputs at 1 and dt 0.02, lean goes from 0 to
  // 0.16 and then to 0.28.
  const struct {
    float input;
    float& blend;
    float rate;
  } rows[] = {{in.Horizontal, bikerLeanAngle, 8},
              {in.Vertical, bikerMoveAlong, 3},
              {in.HorizontalMassShift, bikerLeanAngle, 6},
              {in.VerticalMassShift, bikerMoveAlong, 3}};
  eng::Animator* a = anim();
  for (const auto& r : rows) {
    // The address of the blend tells which animator parameter the row belongs to.
    const bool lean = &r.blend == &bikerLeanAngle;
    // Zero input matches neither branch, so the return to centre is left to bikerComeback().
    if (r.input < 0 && r.blend > -1)
      r.blend = blendToward(r.blend, r.input, -r.rate, dt);
    else if (r.input > 0 && r.blend < 1)
      r.blend = blendToward(r.blend, r.input, r.rate, dt);
    else
      continue;
    if (a) a->setFloat(lean ? "lean" : "moveAlong", r.blend);
  }
}

void bike_logic::restartCheck(const controlHub& in) {
  if (!in.restartBike) return;
  if (eng::GameObject* doll = scene().find(kRagdollClone)) scene().destroy(doll);
  if (eng::GameObject* hips = gameObject().findChild(kBones[0])) hips->setActive(true);
  ragdollLaunched = false;
}

void bike_logic::bikerComeback() {
  const controlHub* in = outsideControls.get();
  if (!in) return;
  const float dt = time().deltaTime();
  eng::Animator* a = anim();
  // Both inputs that share a blend must be exactly 0 before it drifts back; otherwise this would
  // work against postureBlends().
  if (in->Horizontal == 0 && in->HorizontalMassShift == 0) {
    bikerLeanAngle = comeBack(bikerLeanAngle, 6, dt);
    if (a) a->setFloat("lean", bikerLeanAngle);
  }
  if (in->Vertical == 0 && in->VerticalMassShift == 0) {
    bikerMoveAlong = comeBack(bikerMoveAlong, 2, dt);
    if (a) a->setFloat("moveAlong", bikerMoveAlong);
  }
}

// The pose is read first, then the hips are hidden, and the doll is spawned at the rider's place
// with the same bone rotations, so the swap keeps the posture. If the scene lacks the template,
// the rider is still hidden and the launch still counts.
void bike_logic::createRagDoll() {
  if (ragdollLaunched) return;
  std::array<eng::Quat, 11> pose{};
  for (size_t i = 0; i < kBones.size(); ++i)
    if (eng::GameObject* bone = gameObject().findChild(kBones[i]))
      pose[i] = bone->transform().localRotation();
  if (eng::GameObject* hips = gameObject().findChild(kBones[0])) hips->setActive(false);
  if (scene().hasTemplate(ragDoll)) {
    eng::GameObject* doll = scene().spawn(ragDoll, transform().position(), transform().rotation());
    for (size_t i = 0; i < kBones.size(); ++i)
      if (eng::GameObject* bone = doll->findChild(kBones[i])) bone->transform().setLocalRotation(pose[i]);
  }
  ragdollLaunched = true;
  // When called from update() the bike has already crashed and this is skipped. A direct call
  // reaches it and makes the bike crash along with the rider.
  if (bikeRideOn && bikeRideOn->name() == ScondBike::kObjectName)
    if (ScondBike* bike = bikeRideOn->getComponent<ScondBike>(); bike && !bike->crashed) {
      bike->crashed = true;
      if (auto* rb = bike->body()) rb->setCenterOfMass({0, -0.2f, 0});
    }
}

// The names must match what the crank's play() passes, including the spelling "bannyhope"; other
// names fire no trigger.
void bike_logic::PlayA(const std::string& stunt) {
  eng::Animator* a = anim();
  if (!a) return;
  if (stunt == "bannyhope")
    a->setTrigger("bunnyHop");
  else if (stunt == "manual")
    a->setTrigger("manual");
  else if (stunt == "backflip360")
    a->setTrigger("backflip360");
  else if (stunt == "rightflip180")
    a->setTrigger("rightflip180");
}

// Chosen afresh every frame: the point of interest must be active and strictly nearer than
// distanceToPoi, else the gaze returns to camPoint.
void bike_logic::lookPointCheck() {
  eng::GameObject* poi = poi01.get();
  if (poi && poi->activeInHierarchy() &&
      (poi->transform().position() - transform().position()).length() < distanceToPoi)
    lookPoint = poi01;
  else
    lookPoint = camPoint;
}

// Acts only above 5 km/h, about 1.39 m/s; at or below that the posture stays as it is.
void bike_logic::speedCheck() {
  if (!bikeRideOn) return;
  auto* rb = bikeRideOn->getComponent<eng::Rigidbody>();
  if (!rb || ScondBike::speedKmh(rb->velocity().length()) <= kPostureSpeed) return;
  reverseSpeed = 0;
  eng::Animator* a = anim();
  if (!a) return;
  a->setFloat("reverseSpeed", 0);
  for (int layer : {3, 2})
    if (a->layerCount() > layer) a->setLayerWeight(layer, 0);
  a->setSpeed(1);
  // Full weight makes onAnimatorIK() hold both feet on their targets again.
  IK_rightLegWeight = 1;
  IK_leftLegWeight = 1;
}

}  // namespace game
