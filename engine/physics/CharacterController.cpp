#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/CharacterMotion.h"

namespace eng {

ColliderShape CharacterController::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center;
  s.radius = radius;
  s.height = height;
  s.axis = 1;
  return s;
}

uint32_t CharacterController::move(Vec3 motion) {
  if (!isActiveAndEnabled() || !physicsScene() || !proxy()) return CollisionFlags::None;
  detail::BulletScene& world = *physicsScene();
  detail::ColliderProxy& proxy = *this->proxy();
  world.refreshCollider(proxy);
  if (motion.length() < minMoveDistance) return flags_;

  Transform& t = transform();
  Vec3 s = t.lossyScale();
  Vec3 absS{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  float r = std::max(0.001f, radius * std::max(absS.x, absS.z));
  float h = std::max(2 * r, height * absS.y);
  Vec3 offset = t.rotation() * scale(center, s);
  Vec3 start = t.position() + offset;

  detail::CharacterMotion motionSolver(world, *this, r, h);
  detail::CharacterMotion::Result res = motionSolver.move(start, motion, isGrounded());
  flags_ = res.flags;
  t.setPosition(res.centre - offset);
  world.placeCharacter(proxy, res.centre);
  float dt = time().deltaTime();
  velocity_ = dt > 0 ? (res.centre - start) / dt : Vec3{};
  return flags_;
}

bool CharacterController::simpleMove(Vec3 speed) {
  float dt = time().deltaTime();
  Vec3 g = physicsScene() ? physicsScene()->gravity() : Vec3{0, -9.81f, 0};
  simpleFallSpeed_ = isGrounded() ? 0.0f : simpleFallSpeed_;
  simpleFallSpeed_ += g.y * dt;
  move(Vec3{speed.x, simpleFallSpeed_, speed.z} * dt);
  if (isGrounded()) simpleFallSpeed_ = 0;
  return isGrounded();
}

}  // namespace eng
