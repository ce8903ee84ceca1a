/*
 * Simulates a two-wheeled bike on wheel colliders. start scales the tuning values and records the
 * rest state; each fixedUpdate then places the wheel meshes, reads the input record and runs
 * drive, brakes, steering, lean, recentring, restart and crash test in that order. Many steps work
 * by moving the CoM object, which applyCoM copies to the rigidbody, so a later step can overwrite
 * an earlier one. While crashed is set, drive, rear brake and steering input are ignored until
 * restart clears it.
 */
#include "vehicles/ScondBike.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "vehicles/controlHub.h"
#include "vehicles/padel.h"

namespace game {

namespace {

// Stiffness the front spring regains per call of FrontSuspensionRestoration: from 0 back to 5000
// takes ten calls.
constexpr float kSpringRecovery = 500;

eng::GameObject* firstChild(const eng::GameObject& o) {
  return o.children().empty() ? nullptr : o.children().front();
}

}  // namespace

// ---- rules ----

float ScondBike::wheelbarRestrictCurve(float kmh) {
  // The steering limit is 20 degrees at rest, 10.5 at 50 km/h, and 1 from 100 km/h up.
  const float t = std::clamp(kmh / 100.0f, 0.0f, 1.0f);
  const float ease = t * t * (3 - 2 * t);  // flat tangents at both keys
  return 20.0f + (1.0f - 20.0f) * ease;
}

// 5 m/s gives 180 tenths, so 18 km/h. A crawl of 0.01 m/s rounds to exactly 0, which the reverse
// switch in fixedUpdate relies on.
float ScondBike::speedKmh(float metresPerSecond) {
  // x 3.6 km/h, x 10 for one decimal, in one exact multiply; nearbyint rounds
  // halves to even in the default rounding mode.
  return float(std::nearbyint(double(std::fabs(metresPerSecond)) * 36.0) * 0.1);
}

// The point drops with speed: 0.1 becomes 0.05 at 50 km/h. The floor keeps it above zero.
float ScondBike::frontApplicationPoint(float apd, float kmh) { return std::max(apd - kmh / 1000.0f, 0.001f); }

// At 30 km/h the gain grows by 0.022 a step up to 0.8. The cap falls with speed, so a fast skid
// keeps more side grip.
float ScondBike::skidHeld(float gain, float kmh) {
  return std::min(gain + 0.025f - kmh / 10000.0f, 0.9f - kmh / 300.0f);
}

float ScondBike::skidReleased(float gain) { return std::max(gain - 0.05f, 0.0f); }

bool ScondBike::tiltIsCrash(float roll, float pitch) const {
  // Tested first, so a flip that passes through the crash angles does not count as a crash.
  if (stuntRunning()) return false;
  return (crashAngle01 <= roll && roll <= crashAngle02) || (crashAngle03 <= pitch && pitch <= crashAngle04);
}

bool ScondBike::stuntRunning() const {
  const padel* p = linkToStunt.get();
  return p && p->stuntIsOn;
}

eng::Rigidbody* ScondBike::body() const { return getComponent<eng::Rigidbody>(); }

// ---- start ----

void ScondBike::start() {
  eng::WheelCollider* front = coll_frontWheel.get();
  eng::WheelCollider* rear = coll_rearWheel.get();
  rearPend = bool(rearPendulumn);
  if (front) frontWheelAPD = front->forceAppPointDistance;
  if (eng::GameObject* s = scene().find(controlHub::kObjectName)) {
    ctrlHub = s->ref();
    if (auto* hubC = s->getComponent<controlHub>()) outsideControls = hubC->ref<controlHub>();
  }
  if (eng::GameObject* p = scene().find(kPedalsName)) {
    pedals = p->ref();
    if (auto* crank = p->getComponent<padel>()) linkToStunt = crank->ref<padel>();
  }
  if (eng::Rigidbody* rb = body()) {
    // The tensor is read before the centre of mass moves and written back after, so the move
    // cannot change it.
    const eng::Vec3 inertia = rb->inertiaTensor();
    if (CoM) rb->setCenterOfMass(CoM->transform().localPosition());
    rb->setInertiaTensor(inertia);
    rb->interpolate = true;
  }
  colour(meshFrontWheel, 0, 0, 0);
  colour(meshRearWheel, 0, 0, 0);
  // Scaled in place, so running start twice would scale twice. A front brake power of 100 becomes
  // 3000 at full input, and the rear brake uses half of that, 1500.
  frontBrakePower *= 30;
  LegsPower *= 20;
  if (front) normalFrontSuspSpring = int(front->suspensionSpring.spring);
  if (rear) normalRearSuspSpring = int(rear->suspensionSpring.spring);
  if (rear) {
    if (eng::GameObject* m = meshRearWheel.get()) {
      eng::Vec3 p = m->transform().localPosition();
      p.y -= 0.25f * rear->suspensionDistance;
      m->transform().setLocalPosition(p);
    }
    eng::Vec3 c = rear->transform().localPosition();
    // Moves the collider 5% toward its parent's origin height: 0.4 becomes 0.38, and -0.4 becomes
    // -0.38.
    c.y -= c.y / 20;
    rear->transform().setLocalPosition(c);
  }
  // Set last, as fixedUpdate does nothing until the scaled values and rest state are ready.
  started_ = true;
}

// ---- centre of mass ----

void ScondBike::moveCoM(eng::Vec3 local) {
  if (CoM) CoM->transform().setLocalPosition(local);
}

// Replaces one coordinate, with 0 for x, 1 for y and other values for z. This moves the CoM object
// alone; the body follows at the next applyCoM.
void ScondBike::setCoMPart(int axis, float value) {
  if (!CoM) return;
  eng::Vec3 p = CoM->transform().localPosition();
  (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = value;
  CoM->transform().setLocalPosition(p);
}

void ScondBike::applyCoM() {
  eng::Rigidbody* rb = body();
  if (!rb || !CoM) return;
  // Setting the same centre again would only make the physics rebuild the body.
  const eng::Vec3 local = CoM->transform().localPosition();
  // The limit is on the squared distance, so shifts below 0.00001 units are dropped.
  if ((rb->centerOfMass() - local).sqrLength() > 1e-10f) rb->setCenterOfMass(local);
}

void ScondBike::colour(const eng::Ref<eng::GameObject>& mesh, float r, float g, float b) {
  // The tyre is the wheel's mesh, or the first mesh under it.
  eng::GameObject* o = mesh.get();
  if (!o) return;
  auto* renderer = o->getComponent<eng::MeshRenderer>();
  if (!renderer) renderer = o->getComponentInChildren<eng::MeshRenderer>(true);
  if (renderer) renderer->color = {r, g, b, 1};
}

// ---- every step ----

void ScondBike::fixedUpdate() {
  eng::WheelCollider* front = coll_frontWheel.get();
  eng::WheelCollider* rear = coll_rearWheel.get();
  eng::Rigidbody* rb = body();
  controlHub* in = hub();
  if (!started_ || !front || !rear || !rb || !in) return;

  // Runs before the rest because it places the wheels that the pendulum and fork read below, and
  // finds out whether the front wheel is in the air, which the front brake needs.
  ApplyLocalPositionToVisuals(*front);
  ApplyLocalPositionToVisuals(*rear);
  if (rearPend && meshRearWheel) {
    eng::Vec3 e = rearPendulumn->transform().localEulerAngles();
    // The arm's angle comes from the wheel's height: 0.08 gives 0 degrees and 0.1 gives 2.
    e.x = meshRearWheel->transform().localPosition().y * 100 - 8;
    rearPendulumn->transform().setLocalEulerAngles(e);
  }
  if (suspensionFront_down && meshFrontWheel) {
    eng::Vec3 fork = suspensionFront_down->transform().localPosition();
    fork.y = meshFrontWheel->transform().localPosition().y - 0.15f;
    suspensionFront_down->transform().setLocalPosition(fork);
    eng::Vec3 w = meshFrontWheel->transform().localPosition();
    // A fork height of -0.4 is neutral; at -0.3 the wheel moves back by 0.02.
    w.z -= (fork.y + 0.4f) / 5;
    meshFrontWheel->transform().setLocalPosition(w);
  }
  // Black is the idle colour. The steps below repaint a tyre green for drive or red for braking in
  // the same step.
  colour(meshFrontWheel, 0, 0, 0);
  colour(meshRearWheel, 0, 0, 0);

  const float v = rb->velocity().length();
  // After a crash the low drag set by crashTest must stay, so it is not recomputed. At 20 m/s the
  // angular drag is 8.
  if (!crashed) {
    rb->drag = v / 210 * airRes;
    rb->angularDrag = v / 20 + 7;
  }
  bikeSpeed = speedKmh(v);
  front->forceAppPointDistance = frontApplicationPoint(frontWheelAPD, bikeSpeed);

  pedalAndFrontBrake(*in);
  rearBrake(*in);
  if (!crashed && in->reverse && bikeSpeed <= 0) {
    // The request is consumed, so one press flips the direction once, and not before the rounded
    // speed is 0.
    in->reverse = false;
    isReverseOn = !isReverseOn;
  }
  steer(*in);
  lean(*in);
  coastAndRecentre(*in);
  restart(*in);
  crashTest();
  // Comes after crashTest, so a crash found in this very step also cancels the torque set earlier
  // in it.
  if (crashed) rear->motorTorque = 0;
}

void ScondBike::pedalAndFrontBrake(const controlHub& in) {
  eng::WheelCollider& front = *coll_frontWheel;
  eng::WheelCollider& rear = *coll_rearWheel;
  if (crashed) {
    FrontSuspensionRestoration(0);
  } else if (in.Vertical > 0) {
    // In reverse, with a scaled LegsPower of 1000 and full input, the torque is -500 at rest and 0
    // at 10 km/h.
    if (!isReverseOn) {
      front.brakeTorque = 0;
      rear.motorTorque = LegsPower * in.Vertical;
    } else {
      // Backward drive that fades out as speed builds.
      rear.motorTorque = 50 * bikeSpeed - 0.5f * LegsPower * in.Vertical;
    }
    colour(meshRearWheel, 0, 1, 0);
    if (CoM) moveCoM({CoM->transform().localPosition().x, normalCoM, tmpMassShift});
    applyCoM();
  }
  if (in.Vertical < 0 && !isFrontWheelInAir) {
    front.brakeTorque = frontBrakePower * std::fabs(in.Vertical);
    rear.motorTorque = 0;
    if (CoM) {
      eng::Vec3 c = CoM->transform().localPosition();
      if (c.y >= -0.2f) c.y = -0.2f;
      // Braking holds the centre at -0.2 or lower, unless it already lies far forward: for a mass
      // of 100 the limit is 0.4, and from that z on the height becomes 0.4 instead.
      const float limit = body()->mass / 500 + 0.2f;
      if (c.z >= limit) c.y = limit;
      moveCoM(c);
    }
    applyCoM();
    colour(meshFrontWheel, 1, 0, 0);
    // Tells FrontSuspensionRestoration that the fork was under braking, so its next call resets
    // the spring.
    forgeBlocked = true;
  } else {
    FrontSuspensionRestoration(0);
  }
}

void ScondBike::rearBrake(const controlHub& in) {
  eng::WheelCollider& front = *coll_frontWheel;
  eng::WheelCollider& rear = *coll_rearWheel;
  if (!crashed && in.rearBrakeOn) {
    rear.brakeTorque = 0.5f * frontBrakePower;
    const float pitch = transform().localEulerAngles().x;
    // When the pitch is more than 10 degrees below zero, the centre starts again from the rider's
    // lean in each step, so the forward creep below cannot build up.
    if (pitch > 180 && pitch < 350) setCoMPart(2, tmpMassShift);
    front.forceAppPointDistance = 0.25f;
    stiffPowerGain = skidHeld(stiffPowerGain, bikeSpeed);
    // The centre creeps forward 0.05 a step and stops at 0.5, ten steps from the middle.
    if (CoM) setCoMPart(2, std::min(CoM->transform().localPosition().z + 0.05f, 0.5f));
    rear.sidewaysFriction.stiffness = 0.9f - stiffPowerGain;
    colour(meshRearWheel, 1, 0, 0);
  } else {
    rear.brakeTorque = 0;
    // Side grip returns gradually on both wheels: a gain of 0.8 falls to 0.75 in the first
    // released step, leaving a stiffness of 0.25.
    stiffPowerGain = skidReleased(stiffPowerGain);
    rear.sidewaysFriction.stiffness = 1 - stiffPowerGain;
    front.sidewaysFriction.stiffness = 1 - stiffPowerGain;
  }
}

void ScondBike::steer(const controlHub& in) {
  eng::WheelCollider& front = *coll_frontWheel;
  // Updated before the early return, so the limit stays current while the bar is straight.
  tempMaxWheelAngle = wheelbarRestrictCurve(bikeSpeed);
  if (crashed || in.Horizontal == 0) {
    front.steerAngle = 0;
    return;
  }
  front.steerAngle = tempMaxWheelAngle * in.Horizontal;
  if (eng::GameObject* bar = steeringWheel.get()) {
    const eng::Quat r = front.transform().rotation();
    bar->transform().setRotation(r * eng::Quat::euler(0, front.steerAngle, r.z));
  }
}

void ScondBike::lean(const controlHub& in) {
  if (in.VerticalMassShift != 0) {
    // Remembered because the pedal, rear brake and coasting steps write it back as the centre's z.
    // A full input of 1 shifts the centre by 0.08.
    tmpMassShift = in.VerticalMassShift / 12.5f;
    setCoMPart(2, tmpMassShift);
    applyCoM();
  }
  if (in.HorizontalMassShift != 0) {
    setCoMPart(0, in.HorizontalMassShift / 40);
    applyCoM();
  }
}

void ScondBike::coastAndRecentre(const controlHub& in) {
  const bool stunt = stuntRunning();
  const bool coasting = !crashed && in.Vertical == 0 && !in.rearBrakeOn && !stunt;
  // pedalAndFrontBrake skips the front brake while that wheel is in the air, so this case is
  // handled like coasting and both wheels are released.
  if (coasting || (in.Vertical < 0 && isFrontWheelInAir)) {
    if (CoM) moveCoM({CoM->transform().localPosition().x, normalCoM, tmpMassShift});
    for (eng::WheelCollider* w : {coll_frontWheel.get(), coll_rearWheel.get()}) {
      w->motorTorque = 0;
      w->brakeTorque = 0;
    }
    applyCoM();
  }
  // Pedalling above 0.9, the rear brake or a stunt keeps the last lean; otherwise the centre
  // returns to the middle once the lean input ends.
  if (in.VerticalMassShift == 0 && in.Vertical >= 0 && in.Vertical <= 0.9f && !in.rearBrakeOn && !stunt) {
    setCoMPart(2, 0);
    tmpMassShift = 0;
  }
  if (in.HorizontalMassShift == 0 && in.Vertical <= 0 && !in.rearBrakeOn) setCoMPart(0, 0);
}

void ScondBike::restart(const controlHub& in) {
  if (!in.restartBike) return;
  eng::Rigidbody* rb = body();
  // A full restart first moves the bike to its restart point; the steps after it serve both kinds.
  if (in.fullRestartBike) {
    transform().setPosition(fullRestartPoint);
    transform().setRotation(eng::Quat::identity());
  }
  // Clearing the flag would not be enough, since crashTest runs later in this step and sets it
  // again for a bike still within the crash angles. The rotation is therefore levelled too: (10,
  // 90, 80) becomes (0, 90, 0).
  crashed = false;
  transform().setPosition(transform().position() + eng::Vec3{0, 0.1f, 0});
  transform().setRotation(eng::Quat::euler(0, transform().localEulerAngles().y, 0));
  rb->setVelocity({});
  rb->setAngularVelocity({});
  moveCoM({0, normalCoM, 0});
  for (eng::WheelCollider* w : {coll_frontWheel.get(), coll_rearWheel.get()}) {
    w->motorTorque = 0;
    w->brakeTorque = 0;
  }
  applyCoM();
}

void ScondBike::crashTest() {
  const eng::Vec3 e = transform().localEulerAngles();
  if (!tiltIsCrash(e.z, e.x)) return;
  eng::Rigidbody* rb = body();
  // These values last until a restart, because fixedUpdate leaves the drag alone while crashed is
  // set.
  rb->drag = 0.1f;
  rb->angularDrag = 0.01f;
  crashed = true;
  moveCoM({0, CoMWhenCrahsed, 0});
  applyCoM();
}

// ---- wheels ----

void ScondBike::ApplyLocalPositionToVisuals(eng::WheelCollider& collider) {
  eng::GameObject& owner = collider.gameObject();
  eng::GameObject* wheel = firstChild(owner);
  if (!wheel) return;
  const eng::Vec3 wheelCCenter = owner.transform().transformPoint(collider.center);
  const eng::Vec3 up = owner.transform().up();
  const bool isRear = owner.name() == kRearName;
  // Without a pendulum the rear wheel is not placed on the ground here; it just turns.
  if (rearPend || !isRear) {
    // The ray covers full suspension travel plus the radius: 0.2 and 0.35 give 0.55. A hit puts
    // the wheel's centre one radius above the ground, a miss lets it hang at full travel.
    const float reach = collider.suspensionDistance + collider.radius;
    auto& world = scene().system<eng::PhysicsWorld>();
    auto hit = world.raycast(wheelCCenter, -up, reach, eng::kAllLayers, eng::QueryTriggers::Ignore);
    // The bike's own frame is not ground.
    if (hit && hit->rigidbody == body()) hit.reset();
    const bool inAir = !hit;
    if (hit)
      wheel->transform().setPosition(hit->point + up * collider.radius);
    else
      wheel->transform().setPosition(wheelCCenter - up * collider.suspensionDistance);
    if (owner.name() == kFrontName) isFrontWheelInAir = inAir;
  }
  const eng::Vec3 e = wheel->transform().localEulerAngles();
  wheel->transform().setLocalEulerAngles({e.x, collider.steerAngle - e.z, e.z});
  // Converts revolutions per minute to degrees per step: 60 rpm over 0.02 s is 7.2 degrees.
  wheel->transform().rotate(eng::Vec3::right(), time().fixedDeltaTime() * collider.rpm() / 60 * 360,
                            eng::Space::Self);
}

void ScondBike::FrontSuspensionRestoration(int sprWeakness) {
  eng::WheelCollider* front = coll_frontWheel.get();
  if (!front) return;
  // The first call after braking drops the spring to sprWeakness, and the recovery below starts in
  // that same call, so a weakness of 0 ends the step at 500 when the normal spring is stiffer.
  if (forgeBlocked) {
    front->suspensionSpring.spring = float(sprWeakness);
    forgeBlocked = false;
  }
  if (front->suspensionSpring.spring < float(normalFrontSuspSpring))
    front->suspensionSpring.spring += kSpringRecovery;
}

// Restores the rear spring in one go, unlike the stepwise front.
void ScondBike::RearSuspensionRestoration() {
  if (eng::WheelCollider* rear = coll_rearWheel.get())
    rear->suspensionSpring.spring = float(normalRearSuspSpring);
}

}  // namespace game
