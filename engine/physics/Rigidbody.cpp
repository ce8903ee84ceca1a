/*
 * Gives game code a rigidbody whose motion lives in a Bullet body when there is one and in the
 * component's own fields when there is not. Velocity changes and impulses act at once, while
 * forces, torques and kinematic moves gather in pending_ until the physics scene uses them.
 * Setting mass properties only stores the value and raises a version number; the Bullet body gets
 * it when rebuilt.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {
// Null both when the component is not registered and when its Bullet body has not been built yet,
// so callers need one test for the two.
btRigidBody* bodyOf(detail::BodyProxy* p) { return p ? p->body.get() : nullptr; }
}  // namespace

void Rigidbody::onEnable() { scene().system<PhysicsWorld>().bullet().addBody(*this); }

void Rigidbody::onDisable() {
  if (world_) world_->removeBody(*this);
}

bool Rigidbody::freezeRotation() const {
  // True only when all three rotation bits are set; freezing just X and Y gives false.
  return (constraints & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation;
}

void Rigidbody::setFreezeRotation(bool on) {
  if (on)
    constraints |= RigidbodyConstraints::FreezeRotation;
  else
    constraints &= ~uint32_t(RigidbodyConstraints::FreezeRotation);
}

Vec3 Rigidbody::velocity() const {
  if (btRigidBody* b = bodyOf(proxy_)) return detail::toEng(b->getLinearVelocity());
  return velocity_;
}

void Rigidbody::setVelocity(Vec3 v) {
  using namespace RigidbodyConstraints;
  // Frozen axes keep no velocity.
  if (constraints & FreezePositionX) v.x = 0;
  if (constraints & FreezePositionY) v.y = 0;
  if (constraints & FreezePositionZ) v.z = 0;
  if (btRigidBody* b = bodyOf(proxy_); b && !isKinematic) {
    b->setLinearVelocity(detail::toBt(v));
    // Setting zero does not wake a sleeping body, so code may do it every frame.
    if (v.sqrLength() > 0) b->activate(true);
    return;
  }
  // With no Bullet body yet, the value waits here and rebuildBody starts a dynamic body with it.
  velocity_ = v;
}

Vec3 Rigidbody::angularVelocity() const {
  if (btRigidBody* b = bodyOf(proxy_)) return detail::toEng(b->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
  using namespace RigidbodyConstraints;
  if (constraints & FreezeRotationX) w.x = 0;
  if (constraints & FreezeRotationY) w.y = 0;
  if (constraints & FreezeRotationZ) w.z = 0;
  if (btRigidBody* b = bodyOf(proxy_); b && !isKinematic) {
    b->setAngularVelocity(detail::toBt(w));
    if (w.sqrLength() > 0) b->activate(true);
    return;
  }
  angularVelocity_ = w;
}

Vec3 Rigidbody::pointVelocity(Vec3 worldPoint) const {
  // The turn adds velocity across the arm: spinning at (0, 0, 2), a point 3 units along x from the
  // centre of mass gains (0, 6, 0).
  return velocity() + cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

Vec3 Rigidbody::centerOfMass() const {
  if (customCenterOfMass_) return *customCenterOfMass_;
  // Synced first so that pending setting changes count. This makes a const getter, and whatever
  // calls it, do work on the physics scene.
  if (world_) world_->sync();
  return proxy_ ? proxy_->com : Vec3{};
}

void Rigidbody::setCenterOfMass(Vec3 local) {
  customCenterOfMass_ = local;
  // rebuildBody records this number as builtMassVersion, so a difference between the two shows
  // that the Bullet body has outdated mass properties.
  ++massVersion_;
}

void Rigidbody::resetCenterOfMass() {
  customCenterOfMass_.reset();
  ++massVersion_;
}

Vec3 Rigidbody::worldCenterOfMass() const {
  return transform().position() + transform().rotation() * centerOfMass();
}

Vec3 Rigidbody::inertiaTensor() const {
  if (customInertia_) return *customInertia_;
  if (world_) world_->sync();
  return proxy_ ? proxy_->inertia : Vec3{};
}

void Rigidbody::setInertiaTensor(Vec3 diagonal) {
  customInertia_ = diagonal;
  ++massVersion_;
}

void Rigidbody::resetInertiaTensor() {
  customInertia_.reset();
  ++massVersion_;
}

// Goes through the velocity setters so that frozen axes and waking are handled in one place.
void Rigidbody::addVelocityChange(Vec3 dv, Vec3 dw) {
  if (isKinematic) return;
  setVelocity(velocity() + dv);
  if (dw.sqrLength() > 0) setAngularVelocity(angularVelocity() + dw);
}

float Rigidbody::invMassFor(ForceMode mode) const {
  // An impulse of 6 on mass 2 changes the velocity by 3. A mass of zero or less gives 0, so the
  // impulse does nothing instead of dividing by zero.
  return mode == ForceMode::Impulse ? (mass > 0 ? 1.0f / mass : 0.0f) : 1.0f;
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force: pending_.force += force; break;
    // Stored as a force, so both continuous modes share one sum: acceleration 2 on mass 3 adds 6.
    case ForceMode::Acceleration: pending_.force += force * mass; break;
    case ForceMode::Impulse:
    case ForceMode::VelocityChange: addVelocityChange(force * invMassFor(mode), {}); break;
  }
}

void Rigidbody::addRelativeForce(Vec3 force, ForceMode mode) {
  addForce(transform().rotation() * force, mode);
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
  // Torque over the inertia, taken about the object's axes.
  Quat rot = transform().rotation();
  auto perInertia = [&](Vec3 t) {
    Vec3 local = rot.inverse() * t;
    Vec3 inertia = inertiaTensor();
    // An axis with almost no inertia gets no turn at all, which avoids a division by zero or a
    // huge spin.
    auto div = [](float a, float b) { return b > 1e-9f ? a / b : 0.0f; };
    return rot * Vec3{div(local.x, inertia.x), div(local.y, inertia.y), div(local.z, inertia.z)};
  };
  // The reverse of perInertia: unrotated with inertia (2, 4, 4), an acceleration of (0, 3, 0)
  // becomes a torque of (0, 12, 0).
  auto timesInertia = [&](Vec3 a) { return rot * scale(inertiaTensor(), rot.inverse() * a); };
  switch (mode) {
    case ForceMode::Force: pending_.torque += torque; break;
    case ForceMode::Acceleration: pending_.torque += timesInertia(torque); break;
    case ForceMode::Impulse: addVelocityChange({}, perInertia(torque)); break;
    case ForceMode::VelocityChange: addVelocityChange({}, torque); break;
  }
}

void Rigidbody::addRelativeTorque(Vec3 torque, ForceMode mode) {
  addTorque(transform().rotation() * torque, mode);
}

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  Vec3 arm = worldPoint - worldCenterOfMass();
  // As a force or an impulse at the point: the same lever gives the turn.
  bool continuous = mode == ForceMode::Force || mode == ForceMode::Acceleration;
  bool perMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  // Per-mass modes are turned into plain ones so that the torque gets the real force: a velocity
  // change of 3 on mass 2 becomes an impulse of 6, which addForce divides back to 3.
  Vec3 f = perMass ? force * mass : force;
  ForceMode as = continuous ? ForceMode::Force : ForceMode::Impulse;
  addForce(f, as);
  addTorque(cross(arm, f), as);
}

// Only stores the target; a second call before it is used replaces the first.
void Rigidbody::movePosition(Vec3 worldPosition) { pending_.movePosition = worldPosition; }
void Rigidbody::moveRotation(Quat worldRotation) { pending_.moveRotation = worldRotation.normalized(); }

bool Rigidbody::isSleeping() const {
  if (btRigidBody* b = bodyOf(proxy_)) return b->getActivationState() == ISLAND_SLEEPING;
  return sleeping_;
}

void Rigidbody::sleep() {
  if (btRigidBody* b = bodyOf(proxy_); b && !isKinematic) {
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    // Bullet ignores this for a body set never to sleep, such as one with wheels: it is stopped
    // but stays awake.
    b->setActivationState(ISLAND_SLEEPING);
    return;
  }
  sleeping_ = true;
  velocity_ = angularVelocity_ = {};
}

void Rigidbody::wakeUp() {
  if (btRigidBody* b = bodyOf(proxy_)) b->activate(true);
  // Cleared even when a Bullet body exists, so an earlier stored sleep cannot come back in a first
  // build.
  sleeping_ = false;
}

}  // namespace eng
