#include "engine/physics/BulletScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ContactGatherer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelSimulator.h"

namespace eng::detail {

namespace {

// Touching materials combine by averaging rather than Bullet's product, so a bouncy
// ball still bounces on a plain floor. Pure functions: the hooks are process-wide.
btScalar averageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar averageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const CollisionRules& rules) : rules_(rules) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const ObjectLink* a = linkOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const ObjectLink* b = linkOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    return a && b &&
           (rules_.contactAllowed(*a, *b) ||
            ContactGatherer::raisesTriggerEvents(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                                 static_cast<const btCollisionObject*>(p1->m_clientObject),
                                                 rules_));
  }

 private:
  const CollisionRules& rules_;
};

// The step leaves trigger pairs alone: they are tested once after it, at the new poses.
// Trigger objects are the only ones made without contact response.
void stepNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                      const btDispatcherInfo& info) {
  if (!static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject)->hasContactResponse() ||
      !static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject)->hasContactResponse())
    return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Bounds are refreshed for the objects Bullet moves itself, the awake dynamic bodies.
// Whatever is kinematic (bodies, riders, character capsules) only moves when we place
// it, and placing it refreshes its bounds there and then; static objects sleep. The
// dynamic objects are kept in a list of their own, in the world's order (the order
// new pairs are found in), remade when objects come or go, so a step does not read
// every static and kinematic object to find them.
class SceneWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void addCollisionObject(btCollisionObject* o, int group, int mask) override {
    dynamicsStale_ = true;
    btDiscreteDynamicsWorld::addCollisionObject(o, group, mask);
  }
  void removeCollisionObject(btCollisionObject* o) override {
    dynamicsStale_ = true;
    btDiscreteDynamicsWorld::removeCollisionObject(o);
  }
  void addRigidBody(btRigidBody* b) override {
    dynamicsStale_ = true;
    btDiscreteDynamicsWorld::addRigidBody(b);
  }
  void addRigidBody(btRigidBody* b, int group, int mask) override {
    dynamicsStale_ = true;
    btDiscreteDynamicsWorld::addRigidBody(b, group, mask);
  }
  void removeRigidBody(btRigidBody* b) override {
    dynamicsStale_ = true;
    btDiscreteDynamicsWorld::removeRigidBody(b);
  }

  void updateAabbs() override {
    if (dynamicsStale_) collectDynamics();
    for (btCollisionObject* o : dynamics_)
      if (o->isActive()) updateSingleAabb(o);
  }

  // Kinematic bodies get their velocities from their moves: only bodies can be
  // kinematic ones, so the pass walks the bodies, not every object.
  void saveKinematicState(btScalar timeStep) override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody* body = m_nonStaticRigidBodies[i];
      if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
        body->saveKinematicState(timeStep);
    }
  }

 private:
  void collectDynamics() {
    dynamics_.clear();
    btCollisionObjectArray& objects = getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
      if (!objects[i]->isStaticOrKinematicObject()) dynamics_.push_back(objects[i]);
    dynamicsStale_ = false;
  }

  std::vector<btCollisionObject*> dynamics_;
  bool dynamicsStale_ = true;
};

// The step's passes over every collider and body read records that live far apart
// (our record, the component, its object, the object's transform), each one found
// through the one before. A pass asks for the records of the entries a few places
// ahead, one hop further the closer the entry is, so they are in the cache when the
// pass gets there instead of one wait per hop.
template <class Proxy, class Part>
void fetchAhead(const std::vector<std::unique_ptr<Proxy>>& list, size_t i, Part part) {
  constexpr size_t kRecord = 16, kComponent = 8, kObject = 4, kTransform = 2;
  const size_t n = list.size();
  if (i + kRecord < n) __builtin_prefetch(list[i + kRecord].get());
  if (i + kComponent < n) {
    const Component* c = part(*list[i + kComponent]);
    __builtin_prefetch(c);
    __builtin_prefetch(reinterpret_cast<const char*>(c) + 64);
  }
  if (i + kObject < n) __builtin_prefetch(&part(*list[i + kObject])->gameObject());
  if (i + kTransform < n) __builtin_prefetch(&part(*list[i + kTransform])->gameObject().transform());
}

const Component* colliderPart(const ColliderProxy& p) { return p.collider; }
const Component* bodyPart(const BodyProxy& b) { return b.rb; }

}  // namespace

BulletScene::BulletScene(Scene& scene) : scene_(&scene) {
  gCalculateCombinedFrictionCallback = &averageFriction;
  gCalculateCombinedRestitutionCallback = &averageRestitution;
  // Pools sized for a level (a few hundred touching pairs); Bullet's default of 4 096
  // manifolds costs megabytes of first-touched memory at every scene load, and a
  // scene that outgrows a pool still gets more from the heap.
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = 512;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  config_ = std::make_unique<btDefaultCollisionConfiguration>(pools);
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  dispatcher_->setNearCallback(&stepNearCallback);
  auto dbvt = std::make_unique<btDbvtBroadphase>();
  // Bounds of moving objects reach ahead along their motion (three times their half
  // size), so a body moving steadily is re-paired every several steps, not every step.
  dbvt->m_prediction = 3;
  broadphase_ = std::move(dbvt);
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<SceneWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  filter_ = std::make_unique<PairFilter>(rules_);
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  world_->setGravity(toBt(gravity_));
  // Static objects get their bounds updated when code moves them, not every step.
  world_->setForceUpdateAllAabbs(false);
  builder_ = std::make_unique<ProxyBuilder>(*world_, log(), gravity_);
}

BulletScene::~BulletScene() {
  // Objects leave the Bullet world before anything they point at is freed, and the
  // components still registered (survivors of a scene load) forget this scene.
  for (auto& b : bodies_) {
    if (b->body) world_->removeRigidBody(b->body.get());
    b->rb->world_ = nullptr;
    b->rb->proxy_ = nullptr;
  }
  for (auto& c : colliders_) {
    if (c->inWorld) world_->removeCollisionObject(c->object.get());
    c->collider->world_ = nullptr;
    c->collider->proxy_ = nullptr;
  }
  for (WheelCollider* w : wheels_) w->world_ = nullptr;
}

Log& BulletScene::log() const { return scene_->engine().log(); }

void BulletScene::setGravity(Vec3 g) {
  gravity_ = g;
  world_->setGravity(toBt(g));
  for (auto& b : bodies_)
    if (b->body) {
      builder_->applySettings(*b);
      b->body->activate(true);
    }
}

void BulletScene::refilterAll() {
  btCollisionObjectArray& objects = world_->getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    world_->refreshBroadphaseProxy(objects[i]);
    objects[i]->activate();  // sleeping bodies pick up their new pairs
  }
}

// ---- registration ----

void BulletScene::addCollider(Collider& c) {
  if (c.world_ == this) return;
  auto p = std::make_unique<ColliderProxy>();
  p->collider = &c;
  p->serial = nextSerial_++;
  p->role = dynamic_cast<CharacterController*>(&c) ? ColliderRole::Character : ColliderRole::Static;
  c.world_ = this;
  c.proxy_ = p.get();
  colliders_.push_back(std::move(p));
}

void BulletScene::removeCollider(Collider& c) {
  ColliderProxy* p = c.proxy_;
  c.world_ = nullptr;
  c.proxy_ = nullptr;
  if (!p) return;
  contacts_.colliderRemoved(p->serial);
  BodyProxy* body = p->role == ColliderRole::Child ? p->body : nullptr;
  builder_->leaveHome(*p);
  auto it = std::find_if(colliders_.begin(), colliders_.end(), [&](auto& q) { return q.get() == p; });
  std::unique_ptr<ColliderProxy> owned = std::move(*it);
  colliders_.erase(it);
  // The compound must stop pointing at this collider's shape before it is freed.
  if (body) builder_->rebuildBody(*body);
  builder_->releaseRetired();
}

void BulletScene::addBody(Rigidbody& rb) {
  if (rb.world_ == this) return;
  auto b = std::make_unique<BodyProxy>();
  b->rb = &rb;
  b->serial = nextSerial_++;
  rb.world_ = this;
  rb.proxy_ = b.get();
  bodies_.push_back(std::move(b));
  // Colliders on this object or below may now belong to it.
  for (auto& c : colliders_) c->bodyResolved = false;
  wheelsDirty_ = true;
}

void BulletScene::removeBody(Rigidbody& rb) {
  BodyProxy* b = rb.proxy_;
  rb.world_ = nullptr;
  rb.proxy_ = nullptr;
  if (!b) return;
  if (b->body) {
    // Keep the motion, should the body come back.
    rb.velocity_ = toEng(b->body->getLinearVelocity());
    rb.angularVelocity_ = toEng(b->body->getAngularVelocity());
    world_->removeRigidBody(b->body.get());
  }
  // Its colliders are homeless until the next sync gives them objects of their own.
  for (ColliderProxy* c : b->followers)
    if (c->inWorld) {
      world_->removeCollisionObject(c->object.get());
      c->inWorld = false;
    }
  for (auto* list : {&b->children, &b->followers})
    for (ColliderProxy* c : *list) {
      c->body = nullptr;
      c->childIndex = -1;
      c->needsRebuild = true;
    }
  auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](auto& q) { return q.get() == b; });
  std::unique_ptr<BodyProxy> owned = std::move(*it);
  bodies_.erase(it);
  for (auto& c : colliders_) c->bodyResolved = false;
  wheelsDirty_ = true;
  builder_->releaseRetired();
}

void BulletScene::addWheel(WheelCollider& w) {
  if (w.world_ == this) return;
  w.world_ = this;
  wheels_.push_back(&w);
  wheelsDirty_ = true;
}

void BulletScene::removeWheel(WheelCollider& w) {
  w.world_ = nullptr;
  wheels_.erase(std::remove(wheels_.begin(), wheels_.end(), &w), wheels_.end());
  for (auto& b : bodies_)
    b->wheels.erase(std::remove(b->wheels.begin(), b->wheels.end(), &w), b->wheels.end());
  w.grounded_ = false;
}

void BulletScene::adoptExisting() {
  for (GameObject* obj : scene_->allObjects()) {
    for (const auto& comp : obj->components()) {
      if (!comp->isActiveAndEnabled()) continue;
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && !rb->world_) addBody(*rb);
      if (auto* c = dynamic_cast<Collider*>(comp.get()); c && !c->world_) addCollider(*c);
      if (auto* w = dynamic_cast<WheelCollider*>(comp.get()); w && !w->world_) addWheel(*w);
    }
  }
}

// ---- keeping up with the scene ----

BodyProxy* BulletScene::findBodyFor(const GameObject& obj) const {
  for (const GameObject* o = &obj; o; o = o->parent())
    if (Rigidbody* rb = o->getComponent<Rigidbody>(); rb && rb->world_ == this && rb->proxy_)
      return rb->proxy_;
  return nullptr;
}

void BulletScene::resolveWheels() {
  for (auto& b : bodies_) b->wheels.clear();
  for (WheelCollider* w : wheels_) {
    BodyProxy* b = findBodyFor(w->gameObject());
    if (b) {
      b->wheels.push_back(w);
      if (b->body) b->body->setActivationState(DISABLE_DEACTIVATION);
    } else if (!w->warnedNoBody_) {
      w->warnedNoBody_ = true;
      log().write("WheelCollider on '" + w->gameObject().name() +
                  "' has no Rigidbody on its object or a parent: it does nothing");
    }
  }
  wheelsDirty_ = false;
}

void BulletScene::checkCollider(ColliderProxy& p) {
  Collider& c = *p.collider;
  GameObject& obj = c.gameObject();
  ChainStamp full = chainStamp(obj);
  if (full.parents != p.stamp.parents) p.bodyResolved = false;
  if (!p.bodyResolved) {
    BodyProxy* nb = p.role == ColliderRole::Character ? nullptr : findBodyFor(obj);
    if (nb != p.body) {
      builder_->leaveHome(p);
      p.body = nb;
      p.needsRebuild = true;
    }
    p.bodyResolved = true;
  }
  ColliderShape desc = c.shape();
  if (ProxyBuilder::roleFor(p, desc) != p.role || !(desc == p.builtShape) || obj.layer() != p.builtLayer ||
      c.isTrigger != p.builtTrigger || !(c.material == p.builtMaterial))
    p.needsRebuild = true;
  if (p.needsRebuild) return;
  if (p.role == ColliderRole::Child) {
    // A part on the body's own object cannot move within the body.
    if (p.onBodyObject) return;
    ChainStamp local = chainStamp(obj, &p.body->rb->gameObject());
    if (local != p.localStamp) {
      p.localStamp = local;
      p.body->needsRebuild = true;
      if (!(obj.transform().lossyScale() == p.builtScale)) p.needsRebuild = true;
    }
    return;
  }
  if (full != p.stamp) {
    if (!(obj.transform().lossyScale() == p.builtScale)) {
      p.needsRebuild = true;
      return;
    }
    builder_->placeOwnObject(p);
  }
}

void BulletScene::refreshCollider(ColliderProxy& p) {
  checkCollider(p);
  if (p.needsRebuild) builder_->rebuildCollider(p);
  if (p.body && p.body->needsRebuild) builder_->rebuildBody(*p.body);
  builder_->releaseRetired();
}

void BulletScene::checkBody(BodyProxy& b) {
  Rigidbody& rb = *b.rb;
  GameObject& obj = rb.gameObject();
  if (rb.isKinematic != b.builtKinematic || rb.massVersion_ != b.builtMassVersion || rb.mass != b.builtMass ||
      obj.layer() != b.builtLayer)
    b.needsRebuild = true;
  ChainStamp s = chainStamp(obj);
  if (s == b.stamp) return;
  if (!(obj.transform().lossyScale() == b.builtScale)) {
    b.needsRebuild = true;
    for (ColliderProxy* c : b.children) c->needsRebuild = true;
  }
  if (!b.needsRebuild && b.body)
    builder_->placeBody(b, {obj.transform().position(), obj.transform().rotation()}, true);
}

void BulletScene::sync() {
  if (wheelsDirty_) resolveWheels();
  for (size_t i = 0; i < bodies_.size(); ++i) {
    fetchAhead(bodies_, i, bodyPart);
    checkBody(*bodies_[i]);
  }
  // What needs rebuilding is noted in the one pass over the colliders (a check only
  // ever marks its own collider), then rebuilt in the same order.
  rebuilds_.clear();
  for (size_t i = 0; i < colliders_.size(); ++i) {
    fetchAhead(colliders_, i, colliderPart);
    ColliderProxy& c = *colliders_[i];
    checkCollider(c);
    if (c.needsRebuild) rebuilds_.push_back(&c);
  }
  for (ColliderProxy* c : rebuilds_) builder_->rebuildCollider(*c);
  for (auto& b : bodies_) {
    if (b->needsRebuild) builder_->rebuildBody(*b);
    builder_->applySettings(*b);
  }
  builder_->releaseRetired();
}

ColliderProxy* BulletScene::colliderAt(const ObjectLink& link, int childIndex) {
  if (link.collider) return link.collider;
  if (!link.body || link.body->children.empty()) return nullptr;
  const auto& kids = link.body->children;
  return childIndex >= 0 && size_t(childIndex) < kids.size() ? kids[size_t(childIndex)] : kids[0];
}

// ---- the fixed step ----

void BulletScene::applyForces(BodyProxy& b, float dt) {
  Rigidbody& rb = *b.rb;
  Rigidbody::Pending pending = rb.pending_;
  rb.pending_ = {};
  if (!b.body) return;
  btRigidBody& body = *b.body;
  b.activeBeforeStep = body.isActive();
  const GameObject& obj = rb.gameObject();
  if (pending.movePosition || pending.moveRotation) {
    Pose target{pending.movePosition.value_or(obj.transform().position()),
                pending.moveRotation.value_or(obj.transform().rotation())};
    builder_->placeBody(b, target, !rb.isKinematic);
    b.movedByStep = rb.isKinematic;
    if (rb.isKinematic) {
      b.moveTarget = target;
      b.moveTurns = pending.moveRotation.has_value();
    }
  }
  if (rb.isKinematic) return;
  if (pending.force.sqrLength() > 0 || pending.torque.sqrLength() > 0) {
    body.applyCentralForce(toBt(pending.force));
    // A torque that would spin the body past its top angular speed within this step is
    // cut there before the step moves it: clamping only afterwards would let one huge
    // push turn it many times over in a single step.
    const btVector3 spin =
        body.getAngularVelocity() +
        (body.getInvInertiaTensorWorld() * toBt(pending.torque)) * body.getAngularFactor() * dt;
    const float maxW = std::max(0.0f, rb.maxAngularVelocity);
    if (spin.length() > maxW && spin.length() > 0)
      body.setAngularVelocity(spin * (maxW / spin.length()));
    else
      body.applyTorque(toBt(pending.torque));
    body.activate(true);
  }
  if (body.isActive()) {
    body.setLinearVelocity(body.getLinearVelocity() * (1.0f / (1.0f + std::max(0.0f, rb.drag) * dt)));
    body.setAngularVelocity(body.getAngularVelocity() *
                            (1.0f / (1.0f + std::max(0.0f, rb.angularDrag) * dt)));
  }
}

void BulletScene::readBack(BodyProxy& b) {
  if (!b.body) return;
  Rigidbody& rb = *b.rb;
  Transform& t = rb.gameObject().transform();
  if (rb.isKinematic) {
    if (!b.movedByStep) return;
    b.movedByStep = false;
    t.setPosition(b.moveTarget.position);
    // A move of the position alone leaves the rotation as it is.
    if (b.moveTurns) t.setRotation(b.moveTarget.rotation);
    b.stamp = chainStamp(rb.gameObject());
    return;
  }
  btRigidBody& body = *b.body;
  // A body that fell asleep during the step still moved in it.
  if (!body.isActive() && !b.activeBeforeStep) return;
  btVector3 w = body.getAngularVelocity();
  float maxW = std::max(0.0f, rb.maxAngularVelocity);
  if (w.length() > maxW) body.setAngularVelocity(w * (maxW / w.length()));
  const btTransform& bt = body.getWorldTransform();
  Quat rot = toEng(bt.getRotation()).normalized();
  t.setPosition(toEng(bt.getOrigin()) - rot * b.com);
  t.setRotation(rot);
  b.stamp = chainStamp(rb.gameObject());
}

void BulletScene::step(float dt) {
  sync();
  for (size_t i = 0; i < bodies_.size(); ++i) {
    fetchAhead(bodies_, i, bodyPart);
    applyForces(*bodies_[i], dt);
  }
  for (auto& b : bodies_)
    if (!b->wheels.empty() && b->body) WheelSimulator::step(*this, *b, dt);
  world_->stepSimulation(dt, 0, dt);
  ++steps_;
  for (size_t i = 0; i < bodies_.size(); ++i) {
    fetchAhead(bodies_, i, bodyPart);
    readBack(*bodies_[i]);
  }
  // Riders follow their bodies before contacts are gathered at the new poses.
  for (auto& b : bodies_)
    for (ColliderProxy* f : b->followers)
      if (chainStamp(f->collider->gameObject()) != f->stamp) builder_->placeOwnObject(*f);
  world_->updateAabbs();
  gatherContacts();
  deliverPending();
}

void BulletScene::gatherContacts() {
  contacts_.beginStep();
  ContactGatherer::triggers(*world_, rules_, contacts_);
  ContactGatherer::manifolds(*dispatcher_, contacts_);
  contacts_.endStep();
}

void BulletScene::deliverPending() {
  if (contacts_.hasEvents()) ContactTracker::deliver(contacts_.takeEvents());
}

}  // namespace eng::detail
