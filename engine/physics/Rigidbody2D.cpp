/*
 * Routes a 2D body's live state to wherever it currently lives: the Box2D body when the proxy has
 * one, plain members otherwise. Box2D works in radians, so angular velocity is converted from
 * degrees on the way in and back on the way out. Continuous forces and move targets take neither
 * route; they wait in pending_, which Box2DScene can reach as a friend.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/Box2DScene.h"
#include "engine/physics/Physics2DWorld.h"

namespace eng {

namespace {
b2Body* bodyOf(detail::Body2DProxy* p) { return p ? p->body : nullptr; }
}  // namespace

void Rigidbody2D::onEnable() { scene().system<Physics2DWorld>().box2d().addBody(*this); }

void Rigidbody2D::onDisable() {
  if (world_) world_->removeBody(*this);
}

Vec2 Rigidbody2D::velocity() const {
  if (b2Body* b = bodyOf(proxy_)) return detail::fromB2(b->GetLinearVelocity());
  return velocity_;
}

void Rigidbody2D::setVelocity(Vec2 v) {
  if (b2Body* b = bodyOf(proxy_)) {
    b->SetLinearVelocity(detail::toB2(v));
    // A zero velocity does not wake the body, so stopping one that already sleeps leaves it
    // asleep.
    if (v.x != 0 || v.y != 0) b->SetAwake(true);
    return;
  }
  velocity_ = v;
}

float Rigidbody2D::angularVelocity() const {
  if (b2Body* b = bodyOf(proxy_)) return b->GetAngularVelocity() * kRad2Deg;
  return angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  if (b2Body* b = bodyOf(proxy_)) {
    b->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
    if (degreesPerSecond != 0) b->SetAwake(true);
    return;
  }
  angularVelocity_ = degreesPerSecond;
}

// The transform holds the body's pose after each step and any move made by code since.
Vec2 Rigidbody2D::position() const { return detail::planar(transform().position()); }

float Rigidbody2D::rotation() const { return detail::planarAngle(transform().rotation()) * kRad2Deg; }

// Only one target is held: a second call before it is consumed replaces the first.
void Rigidbody2D::movePosition(Vec2 position) { pending_.movePosition = position; }
void Rigidbody2D::moveRotation(float degrees) { pending_.moveRotation = degrees; }

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
  // Continuous forces add up in pending_, while impulses below change the velocity at once.
  if (mode == ForceMode2D::Force) {
    pending_.force = pending_.force + force;
    return;
  }
  if (b2Body* b = bodyOf(proxy_)) {
    if (b->GetType() == b2_dynamicBody) b->ApplyLinearImpulseToCenter(detail::toB2(force), true);
    return;
  }
  // Without a Box2D body the impulse becomes a velocity change here: 6 on a mass of 2 adds 3. The
  // test keeps a zero mass from dividing.
  if (mass > 0) velocity_ = velocity_ + force / mass;
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
  if (mode == ForceMode2D::Force) {
    pending_.torque += torque;
    return;
  }
  if (b2Body* b = bodyOf(proxy_); b && b->GetType() == b2_dynamicBody) b->ApplyAngularImpulse(torque, true);
}

bool Rigidbody2D::isAwake() const {
  b2Body* b = bodyOf(proxy_);
  // A body not yet in Box2D counts as awake.
  return b ? b->IsAwake() : true;
}

void Rigidbody2D::wakeUp() {
  if (b2Body* b = bodyOf(proxy_)) b->SetAwake(true);
}

void Rigidbody2D::sleep() {
  if (b2Body* b = bodyOf(proxy_)) b->SetAwake(false);
}

}  // namespace eng
