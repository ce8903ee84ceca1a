/*
 * Runs Bullet ray, contact and sweep tests through callbacks that filter in two stages.
 * needsCollision() rejects whole objects before the costly narrow phase, then addSingleResult()
 * turns what Bullet reports into engine types. Raycasts and sphere overlaps use QueryFilter and
 * check the single collider that was hit, since one body can carry several. The solid queries skip
 * triggers and leave the rest to the caller's SolidFilter, judged per object. Callbacks and probes
 * live on the stack, so nothing is kept between queries.
 */
#include "engine/physics/PhysicsQueries.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletScene.h"
#include "engine/physics/Rigidbody.h"

namespace eng::detail {

namespace {

const ObjectLink* linkOfProxy(const btBroadphaseProxy* proxy) {
  return linkOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// Whole-object checks a query can make before the narrow phase.
bool objectPasses(const ObjectLink& link, const QueryFilter& f) {
  // A link with its own collider is decided here in full, by trigger flag and layer; one without
  // is let through for colliderPasses() to judge.
  if (link.shapeless) return false;
  if (link.collider) return (f.hitTriggers || !link.trigger) && (layerBit(link.layer) & f.layerMask) != 0;
  return true;  // a body's parts are checked one by one
}

// Reads the layer from the collider's own object, so parts of one body can pass or fail
// separately.
bool colliderPasses(const ColliderProxy& c, const QueryFilter& f) {
  const Collider& col = *c.collider;
  return (f.hitTriggers || !c.link.trigger) && (layerBit(col.gameObject().layer()) & f.layerMask) != 0;
}

RaycastHit makeHit(const ColliderProxy& c, Vec3 point, Vec3 normal, float distance) {
  RaycastHit h;
  h.point = point;
  h.normal = normal.normalized();
  h.distance = distance;
  h.collider = c.collider;
  h.gameObject = &c.collider->gameObject();
  h.rigidbody = c.body ? c.body->rb : nullptr;
  return h;
}

// Serves both raycasts. In nearest mode each accepted hit shortens the ray, so the last entry is
// the nearest; in all mode the ray keeps its full length.
class RayCallback : public btCollisionWorld::RayResultCallback {
 public:
  RayCallback(Vec3 from, Vec3 to, QueryFilter f, bool all) : from_(from), to_(to), filter_(f), all_(all) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const ObjectLink* link = linkOfProxy(proxy);
    return link && objectPasses(*link, filter_);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const ObjectLink* link = linkOf(r.m_collisionObject);
    // For a child of a compound, Bullet passes the child's index in the triangle index field;
    // without shape info, -1 stands for no child.
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderProxy* c = link ? BulletScene::colliderAt(*link, child) : nullptr;
    // A rejected collider leaves the fraction as it was, so it does not hide what lies behind it.
    if (!c || !colliderPasses(*c, filter_)) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace
                      ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // The fraction is of the whole ray: a hit at 0.25 on a ray 20 long is at distance 5.
    float len = (to_ - from_).length();
    float frac = float(r.m_hitFraction);
    hits.push_back(makeHit(*c, from_ + (to_ - from_) * frac, toEng(n), frac * len));
    m_collisionObject = r.m_collisionObject;
    // Lowering the fraction here would make Bullet discard hits farther away.
    if (all_) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }

  std::vector<RaycastHit> hits;

 private:
  Vec3 from_, to_;
  QueryFilter filter_;
  bool all_;
};

class OverlapCallback : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCallback(const btCollisionObject& probe, QueryFilter f) : probe_(probe), filter_(f) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const ObjectLink* link = linkOfProxy(proxy);
    return link && objectPasses(*link, filter_);
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Distance is negative when the shapes overlap, so this keeps overlaps and gaps up to 0.0001.
    if (cp.getDistance() > 1e-4f) return 0;
    // The probe can come as either object of the pair, so it is told by address, and the child
    // index must be taken from the other side.
    bool probeFirst = w0->getCollisionObject() == &probe_;
    const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    const ObjectLink* link = linkOf(other);
    ColliderProxy* c = link ? BulletScene::colliderAt(*link, probeFirst ? index1 : index0) : nullptr;
    // Several contact points on one collider yield a single entry.
    if (c && colliderPasses(*c, filter_) && std::find(found.begin(), found.end(), c->collider) == found.end())
      found.push_back(c->collider);
    return 0;
  }

  std::vector<Collider*> found;

 private:
  const btCollisionObject& probe_;
  QueryFilter filter_;
};

bool solidCandidate(const btBroadphaseProxy* proxy, const SolidFilter& accept) {
  const ObjectLink* link = linkOfProxy(proxy);
  return link && !link->trigger && !link->shapeless && accept(*link);
}

// Each hit overwrites the one before, which is right because the lowered fraction admits only
// nearer ones. The hit point is left for solidRay() to fill in. The filter is held by reference
// and must outlive the callback.
class SolidRayCallback : public btCollisionWorld::RayResultCallback {
 public:
  explicit SolidRayCallback(const SolidFilter& accept) : accept_(accept) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return solidCandidate(proxy, accept_); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    hit.fraction = float(r.m_hitFraction);
    btVector3 n = normalInWorldSpace
                      ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hit.normal = toEng(n).normalized();
    hit.object = r.m_collisionObject;
    hit.childIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    // hasHit() of a ray callback tests this pointer, so without it solidRay() would report no hit.
    m_collisionObject = r.m_collisionObject;
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }
  SolidHit hit;

 private:
  const SolidFilter& accept_;
};

class SweepCallback : public btCollisionWorld::ConvexResultCallback {
 public:
  explicit SweepCallback(const SolidFilter& accept) : accept_(accept) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return solidCandidate(proxy, accept_); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    hit.fraction = float(r.m_hitFraction);
    btVector3 n = normalInWorldSpace
                      ? r.m_hitNormalLocal
                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hit.normal = toEng(n).normalized();
    // Despite its name, Bullet gives this sweep point in world space, so unlike the normal it
    // needs no transform.
    hit.point = toEng(r.m_hitPointLocal);
    hit.object = r.m_hitCollisionObject;
    hit.childIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    // hasHit() of a sweep callback tests for a fraction below 1, so this line also marks the hit.
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }
  SolidHit hit;

 private:
  const SolidFilter& accept_;
};

class PenetrationCallback : public btCollisionWorld::ContactResultCallback {
 public:
  PenetrationCallback(const btCollisionObject& probe, const SolidFilter& accept)
      : probe_(probe), accept_(accept) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return solidCandidate(proxy, accept_); }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet's distance is negative inside: -0.03 becomes a depth of 0.03. Depths up to 0.0001
    // count as mere touching and add no push.
    float depth = -float(cp.getDistance());
    if (depth <= 1e-4f) return 0;
    // The normal points from the second object toward the first.
    Vec3 n = toEng(cp.m_normalWorldOnB);
    // Flipped when the probe is the second object, so the push leads the probe out of the solid.
    if (w0->getCollisionObject() != &probe_) n = -n;
    // Contact points add up: two of depth 0.02 with the same normal give a push of 0.04.
    push += n * depth;
    return 0;
  }
  Vec3 push;

 private:
  const btCollisionObject& probe_;
  const SolidFilter& accept_;
};

Vec3 unitOrZero(Vec3 d) { return d.normalized(); }

}  // namespace

std::optional<RaycastHit> PhysicsQueries::raycast(BulletScene& s, Vec3 origin, Vec3 dir, float maxDistance,
                                                  QueryFilter f) {
  Vec3 d = unitOrZero(dir);
  // Written as a negated comparison so that a NaN distance is refused along with zero and negative
  // ones.
  if (d.sqrLength() == 0 || !(maxDistance > 0)) return std::nullopt;
  // The cap gives an infinite maxDistance a finite end point, which the hit position and distance
  // are computed from.
  Vec3 to = origin + d * std::min(maxDistance, 1e4f);
  RayCallback cb(origin, to, f, false);
  s.world().rayTest(toBt(origin), toBt(to), cb);
  if (cb.hits.empty()) return std::nullopt;
  // Later results are nearer: each one narrows the search.
  return cb.hits.back();
}

std::vector<RaycastHit> PhysicsQueries::raycastAll(BulletScene& s, Vec3 origin, Vec3 dir, float maxDistance,
                                                   QueryFilter f) {
  Vec3 d = unitOrZero(dir);
  if (d.sqrLength() == 0 || !(maxDistance > 0)) return {};
  Vec3 to = origin + d * std::min(maxDistance, 1e4f);
  RayCallback cb(origin, to, f, true);
  s.world().rayTest(toBt(origin), toBt(to), cb);
  // Bullet does not report hits in order of distance, so they are sorted here; equal distances
  // keep the order they were reported in.
  std::stable_sort(cb.hits.begin(), cb.hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return cb.hits;
}

std::vector<Collider*> PhysicsQueries::overlapSphere(BulletScene& s, Vec3 centre, float radius,
                                                     QueryFilter f) {
  if (!(radius > 0)) return {};
  btSphereShape sphere(radius);
  // The probe is never added to the world; it only lends its shape and pose to the contact test.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(centre)));
  OverlapCallback cb(probe, f);
  s.world().contactTest(&probe, cb);
  return cb.found;
}

std::optional<SolidHit> PhysicsQueries::solidRay(BulletScene& s, Vec3 from, Vec3 to,
                                                 const SolidFilter& accept) {
  SolidRayCallback cb(accept);
  s.world().rayTest(toBt(from), toBt(to), cb);
  if (!cb.hasHit()) return std::nullopt;
  // From height 10 to height 0, a fraction of 0.3 puts the point at height 7.
  cb.hit.point = from + (to - from) * cb.hit.fraction;
  return cb.hit;
}

std::optional<SolidHit> PhysicsQueries::sweep(BulletScene& s, const btConvexShape& shape, Vec3 from, Vec3 to,
                                              const SolidFilter& accept) {
  // A move shorter than about 0.000001 has no usable direction and counts as no hit.
  if ((to - from).sqrLength() < 1e-12f) return std::nullopt;
  SweepCallback cb(accept);
  // Both poses carry the identity rotation, so the shape slides without turning.
  btTransform a(btQuaternion::getIdentity(), toBt(from)), b(btQuaternion::getIdentity(), toBt(to));
  s.world().convexSweepTest(&shape, a, b, cb, 0);
  if (!cb.hasHit()) return std::nullopt;
  // The normal must face back along the motion.
  if (dot(cb.hit.normal, to - from) > 0) cb.hit.normal = -cb.hit.normal;
  return cb.hit;
}

// Moves nothing itself: the shape is tested unrotated at the given position and the caller applies
// the returned push.
Vec3 PhysicsQueries::penetration(BulletScene& s, btCollisionShape& shape, Vec3 at,
                                 const SolidFilter& accept) {
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(at)));
  PenetrationCallback cb(probe, accept);
  s.world().contactTest(&probe, cb);
  return cb.push;
}

}  // namespace eng::detail
