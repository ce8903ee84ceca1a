/*
 * Moves an upright capsule through the Bullet world and skips the work when the result would
 * repeat. move() sizes the capsule from the transform's scale, has CharacterMotion sweep it, then
 * writes the outcome to the transform, the Bullet proxy and flags_. When a downward push leaves
 * the capsule exactly where it was, the position and a hash of the nearby solid objects are
 * stored, and stillAtRest() compares both on the next move. simpleMove() adds gravity and goes
 * through move().
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/CharacterMotion.h"

namespace eng {

namespace {

// Only down (gravity's push), nothing sideways or up.
bool pushedOnlyDown(Vec3 motion) { return motion.x == 0 && motion.z == 0 && motion.y <= 0; }

uint64_t mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h;
}
// bits starts at zero so that a 4-byte btScalar leaves no stray upper bytes in the hash.
uint64_t mixFloat(uint64_t h, btScalar f) {
  uint64_t bits = 0;
  static_assert(sizeof(f) <= sizeof(bits));
  std::memcpy(&bits, &f, sizeof(f));
  return mix(h, bits);
}
uint64_t mixVector(uint64_t h, const btVector3& v) {
  return mixFloat(mixFloat(mixFloat(h, v.x()), v.y()), v.z());
}

// A print of every solid object whose bounds reach into `lo`..`hi`: where it is, how
// it is turned, its bounds (shape and size) and whether it blocks `self`'s layer. The
// objects' prints are summed, so the order the broadphase finds them in does not count.
class SurroundingsPrint : public btBroadphaseAabbCallback {
 public:
  SurroundingsPrint(const detail::BulletScene& world, const btCollisionObject* self, int layer)
      : world_(world), self_(self), layer_(layer) {}

  bool process(const btBroadphaseProxy* proxy) override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const detail::ObjectLink* link = detail::linkOf(o);
    // Triggers do not block the controller, so one drifting past must not end its rest. Returning
    // true keeps the broadphase looking.
    if (o == self_ || !link || link->trigger) return true;
    const btTransform& x = o->getWorldTransform();
    uint64_t h =
        mixVector(mixVector(1, x.getOrigin()), x.getRotation().getAxis() * x.getRotation().getAngle());
    h = mixVector(mixVector(h, proxy->m_aabbMin), proxy->m_aabbMax);
    h = mix(h, world_.rules().layersCollide(layer_, link->layer) ? 1 : 2);
    // The address goes in too, so swapping one object for another with equal placement still
    // changes the print.
    sum += mix(h, reinterpret_cast<uintptr_t>(o));
    ++count;
    return true;
  }

  uint64_t sum = 0;
  uint64_t count = 0;

 private:
  const detail::BulletScene& world_;
  const btCollisionObject* self_;
  int layer_;
};

}  // namespace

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
  // Too short a move reports the previous move's flags and leaves velocity_ as it was.
  if (motion.length() < minMoveDistance) return flags_;

  Transform& t = transform();
  Vec3 s = t.lossyScale();
  Vec3 absS{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  // Radius 0.5 and height 2 at scale (2, 1, 1) give r = 1 and h = 2, a sphere.
  float r = std::max(0.001f, radius * std::max(absS.x, absS.z));
  float h = std::max(2 * r, height * absS.y);
  Vec3 offset = t.rotation() * scale(center, s);
  Vec3 start = t.position() + offset;

  if (stillAtRest(motion, r, h)) {
    velocity_ = {};
    return flags_;
  }

  detail::CharacterMotion motionSolver(world, *this, r, h);
  // isGrounded() still reads the previous move's flags here; CharacterMotion steps up only when
  // they say grounded.
  detail::CharacterMotion::Result res = motionSolver.move(start, motion, isGrounded());
  flags_ = res.flags;
  t.setPosition(res.centre - offset);
  world.placeCharacter(proxy, res.centre);
  float dt = time().deltaTime();
  velocity_ = dt > 0 ? (res.centre - start) / dt : Vec3{};
  atRest_ = pushedOnlyDown(motion) && isGrounded() && res.centre == start;
  if (atRest_) {
    // Must follow setPosition(), since surroundings() reads the transform.
    restPosition_ = t.position();
    restSurroundings_ = surroundings(r, h);
  }
  return flags_;
}

// The surroundings are printed only for a controller at rest, last of the checks.
bool CharacterController::stillAtRest(Vec3 motion, float r, float h) const {
  return atRest_ && pushedOnlyDown(motion) && transform().position() == restPosition_ &&
         surroundings(r, h) == restSurroundings_;
}

// What a settled move depends on: the capsule's own size and settings, and every solid
// object within reach of it.
uint64_t CharacterController::surroundings(float r, float h) const {
  detail::BulletScene& world = *physicsScene();
  const btCollisionObject* self = proxy()->object.get();
  // With the default settings reach is 0.08 + 0.3 + 0.1 = 0.48 m, so a capsule of radius 0.5 and
  // height 2 looks 0.98 m sideways and 1.48 m up and down from its centre.
  const float reach = skinWidth + stepOffset + 0.1f;
  const Vec3 centre = transform().position() + transform().rotation() * center;
  const Vec3 half{r + reach, h / 2 + reach, r + reach};
  SurroundingsPrint print(world, self, gameObject().layer());
  world.world().getBroadphase()->aabbTest(detail::toBt(centre - half), detail::toBt(centre + half), print);
  uint64_t own = mix(mix(print.sum, print.count), uint64_t(gameObject().layer()));
  for (float f : {r, h, skinWidth, stepOffset, slopeLimit, center.x, center.y, center.z})
    own = mixFloat(own, f);
  return own;
}

bool CharacterController::simpleMove(Vec3 speed) {
  float dt = time().deltaTime();
  Vec3 g = physicsScene() ? physicsScene()->gravity() : Vec3{0, -9.81f, 0};
  // Fall speed builds up only in the air. On the ground it restarts at zero, yet one frame's
  // gravity still presses down: over 0.02 s that is -0.196 m/s, about 4 mm.
  simpleFallSpeed_ = isGrounded() ? 0.0f : simpleFallSpeed_;
  simpleFallSpeed_ += g.y * dt;
  move(Vec3{speed.x, simpleFallSpeed_, speed.z} * dt);
  if (isGrounded()) simpleFallSpeed_ = 0;
  return isGrounded();
}

}  // namespace eng
