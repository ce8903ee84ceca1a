/*
 * Runs one fixed step for all wheels of a body. Each suspension ray is cast first, so the number
 * of grounded wheels is known before any force is worked out. The second loop turns each hit into
 * a spring load, lets TyreModel derive grip and spin from it, and pushes the body. Bullet only
 * accumulates these forces, so every wheel sees the same body velocity, and the step has to come
 * before the simulation that consumes them. Spin stored in the wheel feeds its next step.
 */
#include "engine/physics/WheelSimulator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/BulletScene.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TyreModel.h"
#include "engine/physics/WheelCollider.h"

namespace eng::detail {

namespace {

struct WheelFrame {
  Vec3 top;  // the suspension's upper end, world
  Vec3 up;   // wheel object's up axis
  Vec3 forward;
  std::optional<SolidHit> hit;
};

WheelFrame castSuspension(BulletScene& scene, const BodyProxy& body, WheelCollider& w) {
  WheelFrame f;
  const Transform& t = w.gameObject().transform();
  f.top = t.transformPoint(w.center);
  f.up = t.up();
  f.forward = Quat::angleAxis(w.steerAngle, f.up) * t.forward();
  // Long enough to reach the bottom of the tyre at full extension: travel 0.3 and radius 0.5 give
  // 0.8.
  float length = std::max(0.0f, w.suspensionDistance) + std::max(0.0f, w.radius);
  int layer = w.gameObject().layer();
  // Without the own-body tests the ray could stop at the vehicle's own colliders and the wheel
  // would stand on its own body.
  SolidFilter accept = [&](const ObjectLink& l) {
    return !CollisionRules::sameBody(l, body.link) && l.body != &body &&
           scene.rules().layersCollide(layer, l.layer);
  };
  f.hit = PhysicsQueries::solidRay(scene, f.top, f.top - f.up * length, accept);
  return f;
}

// Mass the body offers to a push at `point` along `dir`, its turning included.
float effectiveMass(const btRigidBody& b, Vec3 point, Vec3 dir) {
  // A push through the centre of mass has no arm and meets the full mass. Off centre, turning adds
  // to the inverse mass: 1000 kg with a turning term of 0.001 offers only 500.
  btVector3 arm = toBt(point) - b.getCenterOfMassPosition();
  btVector3 turn = arm.cross(toBt(dir));
  float inv = float(b.getInvMass() + turn.dot(b.getInvInertiaTensorWorld() * turn));
  // A body with no inverse mass or inertia offers 0, which leaves TyreModel no motion to cancel.
  return inv > 0 ? 1.0f / inv : 0.0f;
}

Vec3 velocityAt(const btRigidBody* b, Vec3 point) {
  // Ground that is not a rigid body counts as standing still.
  if (!b) return {};
  return toEng(b->getVelocityInLocalPoint(toBt(point) - b->getCenterOfMassPosition()));
}

}  // namespace

void WheelSimulator::step(BulletScene& scene, BodyProxy& body, float dt) {
  btRigidBody& rb = *body.body;
  // Wheels of a kinematic body still update their contact and spin, but push nothing.
  const bool dynamic = !body.rb->isKinematic;
  std::vector<WheelFrame> frames;
  int grounded = 0;
  for (WheelCollider* w : body.wheels) {
    frames.push_back(castSuspension(scene, body, *w));
    if (frames.back().hit) ++grounded;
  }
  // Each wheel can ask for enough force to stop its mass within the step. Four wheels on the
  // ground therefore get a quarter each, or together they would cancel the velocity four times
  // over.
  const float sharing = float(std::max(1, grounded));
  for (size_t i = 0; i < body.wheels.size(); ++i) {
    WheelCollider& w = *body.wheels[i];
    const WheelFrame& f = frames[i];
    TyreInput in;
    in.motorTorque = w.motorTorque;
    in.brakeTorque = w.brakeTorque;
    in.radius = std::max(0.01f, w.radius);
    // Half mass times radius squared, a solid disc: 20 kg at radius 0.5 gives 2.5.
    in.wheelInertia = 0.5f * std::max(0.1f, w.mass) * in.radius * in.radius;
    in.dampingRate = w.wheelDampingRate;
    in.dt = dt;
    in.spin = w.angularVelocity_;
    in.forward = w.forwardFriction;
    in.sideways = w.sidewaysFriction;
    w.grounded_ = f.hit.has_value();
    if (!f.hit) {
      w.compression_ = 0;
      // Clearing the hit also drops its collider pointer.
      w.hit_ = {};
      w.angularVelocity_ = TyreModel::airborneSpin(in);
      w.spinAngle_ = wrapDegrees(w.spinAngle_ + w.angularVelocity_ * dt * kRad2Deg);
      continue;
    }
    const float travel = std::max(0.0f, w.suspensionDistance);
    const float length = travel + in.radius;
    // With length 0.8, a hit at fraction 0.75 means 0.2 of compression. At 0.5 raw is 0.4, past a
    // travel of 0.3: the wheel reports 0.3 while the spring still pushes for 0.4.
    float raw = length - f.hit->fraction * length;  // may pass full travel when bottomed out
    w.compression_ = std::clamp(raw, 0.0f, travel);

    const ObjectLink* groundLink = linkOf(f.hit->object);
    const btRigidBody* ground = btRigidBody::upcast(f.hit->object);
    Vec3 contact = f.hit->point;
    Vec3 apply = contact + f.up * std::max(0.0f, w.forceAppPointDistance);
    // Measured against the ground's own motion, so a wheel resting on a moving body does not
    // appear to slip.
    Vec3 relVel = velocityAt(&rb, contact) - velocityAt(ground, contact);

    // Spring about the target position, damper on the compression rate; never pulls.
    const JointSpring& s = w.suspensionSpring;
    float rest = std::clamp(s.targetPosition, 0.0f, 1.0f) * travel;
    // Positive while the body sinks toward the ground, so the damper then adds to the load.
    float compressionRate = -dot(relVel, f.up);
    // With spring 35000, raw 0.2 and rest 0.15, the spring gives 1750 N before damping.
    float load = std::max(0.0f, s.spring * (raw - rest) + s.damper * compressionRate);

    Vec3 n = f.hit->normal;
    // Flattened onto the ground plane, so drive and brake forces follow a slope.
    Vec3 fwd = (f.forward - n * dot(f.forward, n)).normalized();
    // Normal (0, 1, 0) and forward (0, 0, 1) give (1, 0, 0), so side points right.
    Vec3 side = cross(n, fwd);
    in.load = load;
    in.forwardSpeed = dot(relVel, fwd);
    in.sideSpeed = dot(relVel, side);
    // All grounded wheels push at once: each takes its share.
    in.forwardMass = effectiveMass(rb, apply, fwd) / sharing;
    in.sideMass = effectiveMass(rb, apply, side) / sharing;
    TyreOutput tyre = TyreModel::grounded(in);
    w.angularVelocity_ = tyre.spin;
    w.spinAngle_ = wrapDegrees(w.spinAngle_ + tyre.spin * dt * kRad2Deg);

    if (dynamic) {
      Vec3 force = f.up * load + fwd * tyre.forwardForce + side * tyre.sideForce;
      // Bullet takes the arm from the centre of mass in world axes, not a world point.
      rb.applyForce(toBt(force), toBt(apply) - rb.getCenterOfMassPosition());
    }
    w.hit_.point = contact;
    w.hit_.normal = n;
    w.hit_.forwardDir = fwd;
    w.hit_.sidewaysDir = side;
    w.hit_.force = load;
    w.hit_.forwardSlip = tyre.forwardSlip;
    w.hit_.sidewaysSlip = tyre.sidewaysSlip;
    ColliderProxy* c = groundLink ? BulletScene::colliderAt(*groundLink, f.hit->childIndex) : nullptr;
    w.hit_.collider = c ? c->collider : nullptr;
  }
}

}  // namespace eng::detail
