#include "engine/physics/ContactGatherer.h"

#include <algorithm>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/physics/BulletScene.h"

namespace eng::detail {

namespace {

// A solid point counts as touching within this separation (Bullet keeps points a
// little apart from the surfaces).
constexpr float kTouchDistance = 0.005f;

// Collects, from one narrow-phase test of a trigger pair, which colliders of the
// other side touch the trigger (a compound reports each child it touches).
class TriggerResult : public btManifoldResult {
 public:
  TriggerResult(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1,
                const btCollisionObject& trigger)
      : btManifoldResult(w0, w1), trigger_(trigger) {
    m_closestPointDistanceThreshold = 0;
  }

  void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
    if (depth > 0) return;
    const bool triggerFirst = m_body0Wrap->getCollisionObject() == &trigger_;
    const btCollisionObject* other =
        triggerFirst ? m_body1Wrap->getCollisionObject() : m_body0Wrap->getCollisionObject();
    const ObjectLink* link = linkOf(other);
    if (!link) return;
    if (ColliderProxy* c = BulletScene::colliderAt(*link, triggerFirst ? m_index1 : m_index0))
      if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
  }

  std::vector<ColliderProxy*> found;

 private:
  const btCollisionObject& trigger_;
};

struct TriggerTouch {
  ColliderProxy* trigger;
  ColliderProxy* other;
};

// The trigger side of a pair the broadphase holds, or null when the pair raises no
// trigger events. Of two triggers the earlier-made one leads, as its query would have.
ColliderProxy* leadingTrigger(const ObjectLink& a, const ObjectLink& b, const CollisionRules& rules) {
  const ObjectLink* first = &a;
  const ObjectLink* second = &b;
  if (a.trigger && b.trigger && b.collider->serial < a.collider->serial) std::swap(first, second);
  if (first->trigger && rules.triggerAllowed(*first, *second)) return first->collider;
  if (second->trigger && rules.triggerAllowed(*second, *first)) return second->collider;
  return nullptr;
}

// Whether two spheres touch, as Bullet's sphere pair test decides it (a separation of
// at most zero); -1 when either object is not a sphere. Most trigger pairs are two
// spheres, and this skips the pair's algorithm and result altogether.
int spheresTouch(const btCollisionObject& a, const btCollisionObject& b) {
  const btCollisionShape* sa = a.getCollisionShape();
  const btCollisionShape* sb = b.getCollisionShape();
  if (sa->getShapeType() != SPHERE_SHAPE_PROXYTYPE || sb->getShapeType() != SPHERE_SHAPE_PROXYTYPE) return -1;
  const btScalar reach =
      static_cast<const btSphereShape*>(sa)->getRadius() + static_cast<const btSphereShape*>(sb)->getRadius();
  const btScalar len = (a.getWorldTransform().getOrigin() - b.getWorldTransform().getOrigin()).length();
  return !(len > reach) && !(len - reach > 0) ? 1 : 0;
}

Vec3 velocityAt(const btRigidBody* b, const btVector3& p) {
  return b ? toEng(b->getVelocityInLocalPoint(p - b->getCenterOfMassPosition())) : Vec3{};
}

}  // namespace

bool ContactGatherer::raisesTriggerEvents(const btCollisionObject* a, const btCollisionObject* b,
                                          const CollisionRules& rules) {
  const ObjectLink* la = linkOf(a);
  const ObjectLink* lb = linkOf(b);
  return la && lb && (la->trigger || lb->trigger) && leadingTrigger(*la, *lb, rules) != nullptr;
}

void ContactGatherer::triggers(btCollisionWorld& world, const CollisionRules& rules, ContactTracker& out) {
  btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
  btDispatcher& dispatcher = *world.getDispatcher();
  std::vector<TriggerTouch> touches;
  for (int i = 0; i < pairs.size(); ++i) {
    btBroadphasePair& pair = pairs[i];
    auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const ObjectLink* l0 = linkOf(o0);
    const ObjectLink* l1 = linkOf(o1);
    if (!l0 || !l1 || !(l0->trigger || l1->trigger)) continue;
    ColliderProxy* trigger = leadingTrigger(*l0, *l1, rules);
    if (!trigger) continue;
    if (const int touch = spheresTouch(*o0, *o1); touch >= 0) {
      if (touch) {
        ColliderProxy* other = BulletScene::colliderAt(trigger == l0->collider ? *l1 : *l0, -1);
        if (other) touches.push_back({trigger, other});
      }
      continue;
    }
    btCollisionObjectWrapper w0(nullptr, o0->getCollisionShape(), o0, o0->getWorldTransform(), -1, -1);
    btCollisionObjectWrapper w1(nullptr, o1->getCollisionShape(), o1, o1->getWorldTransform(), -1, -1);
    // The pair keeps its narrow-phase algorithm while the broadphase keeps the pair.
    if (!pair.m_algorithm)
      pair.m_algorithm = dispatcher.findAlgorithm(&w0, &w1, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
    if (!pair.m_algorithm) continue;
    TriggerResult result(&w0, &w1, *trigger->object);
    pair.m_algorithm->processCollision(&w0, &w1, world.getDispatchInfo(), &result);
    for (ColliderProxy* other : result.found) touches.push_back({trigger, other});
  }
  // Pairs that already touched only stay; enter events go out in a fixed order: by
  // trigger, then by the other collider, in the order they were made.
  std::vector<TriggerTouch> fresh;
  for (const TriggerTouch& t : touches)
    if (!out.stillTouching(*t.trigger, *t.other, PairKind::Trigger)) fresh.push_back(t);
  std::sort(fresh.begin(), fresh.end(), [](const TriggerTouch& x, const TriggerTouch& y) {
    if (x.trigger->serial != y.trigger->serial) return x.trigger->serial < y.trigger->serial;
    return x.other->serial < y.other->serial;
  });
  for (const TriggerTouch& t : fresh) out.touch(*t.trigger, *t.other, PairKind::Trigger);
}

void ContactGatherer::manifolds(btCollisionDispatcher& dispatcher, ContactTracker& out) {
  const int n = dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) manifold(*dispatcher.getManifoldByIndexInternal(i), out);
}

void ContactGatherer::manifold(const btPersistentManifold& m, ContactTracker& out) {
  const ObjectLink* l0 = linkOf(m.getBody0());
  const ObjectLink* l1 = linkOf(m.getBody1());
  if (!l0 || !l1 || l0->trigger || l1->trigger) return;
  auto* r0 = btRigidBody::upcast(m.getBody0());
  auto* r1 = btRigidBody::upcast(m.getBody1());
  // One touch per collider pair of the manifold, with its strongest point.
  ColliderProxy* last0 = nullptr;
  ColliderProxy* last1 = nullptr;
  Contact best;
  for (int j = 0; j < m.getNumContacts(); ++j) {
    const btManifoldPoint& pt = m.getContactPoint(j);
    if (pt.getDistance() > kTouchDistance) continue;
    ColliderProxy* c0 = BulletScene::colliderAt(*l0, pt.m_index0);
    ColliderProxy* c1 = BulletScene::colliderAt(*l1, pt.m_index1);
    if (!c0 || !c1) continue;
    bool newPair = c0 != last0 || c1 != last1;
    if (newPair && last0) out.touch(*last0, *last1, PairKind::Collision, &best);
    btVector3 p = pt.getPositionWorldOnA();
    // The normal points from the second body toward the first.
    Contact contact{toEng(p), toEng(pt.m_normalWorldOnB), velocityAt(r0, p) - velocityAt(r1, p),
                    float(pt.getAppliedImpulse())};
    if (newPair || contact.impulse > best.impulse) best = contact;
    last0 = c0;
    last1 = c1;
  }
  if (last0) out.touch(*last0, *last1, PairKind::Collision, &best);
}

}  // namespace eng::detail
