#include "engine/physics/ContactGatherer.h"

#include <algorithm>
#include <vector>

#include "engine/physics/BulletScene.h"

namespace eng::detail {

namespace {

// A solid point counts as touching within this separation (Bullet keeps points a
// little apart from the surfaces).
constexpr float kTouchDistance = 0.005f;

// Reports which colliders touch one trigger object.
class TriggerCallback : public btCollisionWorld::ContactResultCallback {
 public:
  TriggerCallback(const btCollisionObject& self, const CollisionRules& rules)
      : self_(self), selfLink_(*linkOf(&self)), rules_(rules) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const ObjectLink* link = linkOf(obj);
    return obj != &self_ && link && rules_.triggerAllowed(selfLink_, *link);
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    if (cp.getDistance() > 0) return 0;
    bool selfFirst = w0->getCollisionObject() == &self_;
    const btCollisionObject* other = selfFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    if (ColliderProxy* c = BulletScene::colliderAt(*linkOf(other), selfFirst ? index1 : index0))
      if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }

  std::vector<ColliderProxy*> found;

 private:
  const btCollisionObject& self_;
  const ObjectLink& selfLink_;
  const CollisionRules& rules_;
};

Vec3 velocityAt(const btRigidBody* b, const btVector3& p) {
  return b ? toEng(b->getVelocityInLocalPoint(p - b->getCenterOfMassPosition())) : Vec3{};
}

}  // namespace

void ContactGatherer::trigger(btCollisionWorld& world, const CollisionRules& rules, ColliderProxy& trigger,
                              ContactTracker& out) {
  TriggerCallback cb(*trigger.object, rules);
  world.contactTest(trigger.object.get(), cb);
  for (ColliderProxy* other : cb.found) out.touch(trigger, *other, PairKind::Trigger);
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
