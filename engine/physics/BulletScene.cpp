#include "engine/physics/BulletScene.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeFactory.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelSimulator.h"

namespace eng::detail {

namespace {

// A solid point counts as touching within this separation (Bullet keeps points a
// little apart from the surfaces).
constexpr float kTouchDistance = 0.005f;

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
    return a && b && rules_.contactAllowed(*a, *b);
  }

 private:
  const CollisionRules& rules_;
};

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

// Wakes the dynamic bodies whose bounds meet a box.
class WakeCallback : public btBroadphaseAabbCallback {
 public:
  bool process(const btBroadphaseProxy* proxy) override {
    auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
    const ObjectLink* link = linkOf(obj);
    if (link && link->body && link->kind == MotionKind::Dynamic) obj->activate(true);
    return true;
  }
};

std::string describe(const Collider& c) {
  const char* type = dynamic_cast<const BoxCollider*>(&c)           ? "BoxCollider"
                     : dynamic_cast<const SphereCollider*>(&c)      ? "SphereCollider"
                     : dynamic_cast<const CapsuleCollider*>(&c)     ? "CapsuleCollider"
                     : dynamic_cast<const MeshCollider*>(&c)        ? "MeshCollider"
                     : dynamic_cast<const CharacterController*>(&c) ? "CharacterController"
                                                                    : "Collider";
  return std::string(type) + " on '" + c.gameObject().name() + "'";
}

btVector3 freeAxes(uint32_t constraints, uint32_t x, uint32_t y, uint32_t z) {
  return btVector3((constraints & x) ? 0 : 1, (constraints & y) ? 0 : 1, (constraints & z) ? 0 : 1);
}

}  // namespace

BulletScene::BulletScene(Scene& scene) : scene_(&scene) {
  gCalculateCombinedFrictionCallback = &averageFriction;
  gCalculateCombinedRestitutionCallback = &averageRestitution;
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                     solver_.get(), config_.get());
  filter_ = std::make_unique<PairFilter>(rules_);
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  world_->setGravity(toBt(gravity_));
  // Static objects get their bounds updated when code moves them, not every step.
  world_->setForceUpdateAllAabbs(false);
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
      applySettings(*b);
      b->body->activate(true);
    }
}

void BulletScene::refilterAll() {
  btCollisionObjectArray& objects = world_->getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    world_->refreshBroadphaseProxy(objects[i]);
    objects[i]->activate(true);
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
  leaveHome(*p);
  auto it = std::find_if(colliders_.begin(), colliders_.end(), [&](auto& q) { return q.get() == p; });
  std::unique_ptr<ColliderProxy> owned = std::move(*it);
  colliders_.erase(it);
  // The compound must stop pointing at this collider's shape before it is freed.
  if (body) rebuildBody(*body);
  retired_.clear();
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
  retired_.clear();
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
  for (auto& b : bodies_) b->wheels.erase(std::remove(b->wheels.begin(), b->wheels.end(), &w), b->wheels.end());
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

ColliderRole BulletScene::roleFor(const ColliderProxy& p) const {
  if (p.role == ColliderRole::Character) return ColliderRole::Character;
  if (!p.body) return ColliderRole::Static;
  const Collider& c = *p.collider;
  if (c.isTrigger) return ColliderRole::Follower;
  ColliderShape s = c.shape();
  if (s.kind == ColliderShape::Kind::Mesh && !s.convex) return ColliderRole::Follower;
  return ColliderRole::Child;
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
      leaveHome(p);
      p.body = nb;
      p.needsRebuild = true;
    }
    p.bodyResolved = true;
  }
  if (roleFor(p) != p.role) p.needsRebuild = true;
  if (!(c.shape() == p.builtShape) || obj.layer() != p.builtLayer || c.isTrigger != p.builtTrigger ||
      !(c.material == p.builtMaterial))
    p.needsRebuild = true;
  if (p.needsRebuild) return;
  if (p.role == ColliderRole::Child) {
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
    placeOwnObject(p);
  }
}

void BulletScene::refreshCollider(ColliderProxy& p) {
  checkCollider(p);
  if (p.needsRebuild) rebuildCollider(p);
  if (p.body && p.body->needsRebuild) rebuildBody(*p.body);
  retired_.clear();
}

void BulletScene::checkBody(BodyProxy& b) {
  Rigidbody& rb = *b.rb;
  GameObject& obj = rb.gameObject();
  if (rb.isKinematic != b.builtKinematic || rb.massVersion_ != b.builtMassVersion ||
      rb.mass != b.builtMass || obj.layer() != b.builtLayer)
    b.needsRebuild = true;
  ChainStamp s = chainStamp(obj);
  if (s == b.stamp) return;
  if (!(obj.transform().lossyScale() == b.builtScale)) {
    b.needsRebuild = true;
    for (ColliderProxy* c : b.children) c->needsRebuild = true;
  }
  if (!b.needsRebuild && b.body)
    placeBody(b, {obj.transform().position(), obj.transform().rotation()}, true);
}

void BulletScene::sync() {
  if (wheelsDirty_) resolveWheels();
  for (auto& b : bodies_) checkBody(*b);
  for (auto& c : colliders_) checkCollider(*c);
  for (auto& c : colliders_)
    if (c->needsRebuild) rebuildCollider(*c);
  for (auto& b : bodies_) {
    if (b->needsRebuild) rebuildBody(*b);
    applySettings(*b);
  }
  retired_.clear();
}

template <class T>
void BulletScene::retire(std::unique_ptr<T> p) {
  if (p) retired_.push_back(std::shared_ptr<void>(std::move(p)));
}

// ---- building ----

void BulletScene::leaveHome(ColliderProxy& p) {
  if (p.inWorld) {
    world_->removeCollisionObject(p.object.get());
    p.inWorld = false;
  }
  if (p.body) {
    auto& kids = p.body->children;
    if (std::find(kids.begin(), kids.end(), &p) != kids.end()) {
      kids.erase(std::remove(kids.begin(), kids.end(), &p), kids.end());
      p.body->needsRebuild = true;
    }
    auto& fol = p.body->followers;
    fol.erase(std::remove(fol.begin(), fol.end(), &p), fol.end());
  }
  p.childIndex = -1;
}

void BulletScene::rebuildCollider(ColliderProxy& p) {
  Collider& c = *p.collider;
  GameObject& obj = c.gameObject();
  leaveHome(p);
  retire(std::move(p.object));
  retire(std::move(p.shape));
  retire(std::move(p.mesh));
  p.role = roleFor(p);

  ColliderShape desc = c.shape();
  Vec3 scale = obj.transform().lossyScale();
  bool hull = desc.kind == ColliderShape::Kind::Mesh && desc.convex;
  BuiltShape built = ShapeFactory::build(desc, dynamic_cast<const MeshCollider*>(&c), scale, hull);
  if (!built.problem.empty()) log().write(describe(c) + ": " + built.problem);
  if (desc.kind == ColliderShape::Kind::Mesh && !desc.convex && p.body && !p.body->rb->isKinematic &&
      !p.warnedMesh) {
    p.warnedMesh = true;
    log().write(describe(c) + " is not convex: it moves with the dynamic Rigidbody on '" +
                p.body->rb->gameObject().name() + "' but adds nothing to its mass");
  }
  p.shape = std::move(built.shape);
  p.mesh = std::move(built.mesh);
  p.offset = built.offset;
  p.volume = built.volume;
  p.builtShape = desc;
  p.builtScale = scale;
  p.builtLayer = obj.layer();
  p.builtTrigger = c.isTrigger;
  p.builtMaterial = c.material;
  p.stamp = chainStamp(obj);
  p.needsRebuild = false;
  if (!p.shape) return;

  if (p.role == ColliderRole::Child) {
    p.body->children.push_back(&p);
    p.body->needsRebuild = true;
    p.localStamp = chainStamp(obj, &p.body->rb->gameObject());
    return;
  }
  if (p.role == ColliderRole::Follower) p.body->followers.push_back(&p);
  createOwnObject(p);
}

void BulletScene::createOwnObject(ColliderProxy& p) {
  Collider& c = *p.collider;
  p.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *p.object;
  o.setCollisionShape(p.shape.get());
  p.link = {};
  p.link.collider = &p;
  p.link.kind = p.role == ColliderRole::Static ? MotionKind::Static : MotionKind::Kinematic;
  p.link.trigger = c.isTrigger && p.role != ColliderRole::Character;
  p.link.layer = c.gameObject().layer();
  p.link.owner = &c.gameObject();
  o.setUserPointer(&p.link);
  int flags = p.link.kind == MotionKind::Static ? btCollisionObject::CF_STATIC_OBJECT
                                                : btCollisionObject::CF_KINEMATIC_OBJECT;
  if (p.role == ColliderRole::Character) flags |= btCollisionObject::CF_CHARACTER_OBJECT;
  if (p.link.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  o.setFriction(c.material.friction);
  o.setRestitution(c.material.bounciness);
  o.setWorldTransform(toBt(ownPose(p)));
  o.setInterpolationWorldTransform(o.getWorldTransform());
  world_->addCollisionObject(&o);
  // Static objects sleep so Bullet skips them; moving them is our job.
  o.forceActivationState(p.link.kind == MotionKind::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  p.inWorld = true;
  wakeAround(o);
}

Pose BulletScene::ownPose(const ColliderProxy& p) const {
  const Transform& t = p.collider->gameObject().transform();
  Quat rot = t.rotation();
  Vec3 centre = t.position() + rot * p.offset;
  // A character's capsule stays upright whatever the object's rotation.
  if (p.role == ColliderRole::Character) return {centre, Quat::identity()};
  return {centre, rot};
}

void BulletScene::placeOwnObject(ColliderProxy& p) {
  p.stamp = chainStamp(p.collider->gameObject());
  if (!p.inWorld) return;
  wakeAround(*p.object);
  btTransform t = toBt(ownPose(p));
  p.object->setWorldTransform(t);
  p.object->setInterpolationWorldTransform(t);
  world_->updateSingleAabb(p.object.get());
  wakeAround(*p.object);
}

void BulletScene::wakeAround(const btCollisionObject& o) {
  btVector3 lo, hi;
  o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
  WakeCallback wake;
  broadphase_->aabbTest(lo, hi, wake);
}

void BulletScene::rebuildBody(BodyProxy& b) {
  Rigidbody& rb = *b.rb;
  GameObject& obj = rb.gameObject();
  Vec3 v = rb.velocity_, w = rb.angularVelocity_;
  bool sleeping = rb.sleeping_;
  if (b.body) {
    v = toEng(b.body->getLinearVelocity());
    w = toEng(b.body->getAngularVelocity());
    sleeping = b.body->getActivationState() == ISLAND_SLEEPING;
    world_->removeRigidBody(b.body.get());
    retire(std::move(b.body));
    retire(std::move(b.shape));
  }
  Pose objPose{obj.transform().position(), obj.transform().rotation()};
  Quat inv = objPose.rotation.inverse();
  std::vector<MassPart> parts;
  for (ColliderProxy* c : b.children) {
    const Transform& ct = c->collider->gameObject().transform();
    Pose rel{inv * (ct.position() - objPose.position), (inv * ct.rotation()).normalized()};
    rel.position += rel.rotation * c->offset;
    parts.push_back({c->shape.get(), rel, c->volume});
  }
  float mass = rb.mass;
  if (!(mass > 0) || !std::isfinite(mass)) {
    if (!b.warnedMass)
      log().write("Rigidbody on '" + obj.name() + "': mass must be above 0 (got " +
                  std::to_string(mass) + "); using 0.001");
    b.warnedMass = true;
    mass = 0.001f;
  }
  MassProperties mp = ShapeFactory::massProperties(parts, mass);
  b.com = rb.customCenterOfMass_.value_or(mp.centerOfMass);
  b.inertia = rb.customInertia_.value_or(mp.inertia);

  b.link = {};
  b.link.body = &b;
  b.link.kind = rb.isKinematic ? MotionKind::Kinematic : MotionKind::Dynamic;
  b.link.layer = obj.layer();
  b.link.owner = &obj;
  if (parts.empty()) {
    b.shape = std::make_unique<btEmptyShape>();
    b.link.shapeless = true;
  } else {
    auto compound = std::make_unique<btCompoundShape>(true, int(parts.size()));
    for (size_t i = 0; i < parts.size(); ++i) {
      Pose inBody{parts[i].pose.position - b.com, parts[i].pose.rotation};
      compound->addChildShape(toBt(inBody), b.children[i]->shape.get());
      b.children[i]->childIndex = int(i);
    }
    b.shape = std::move(compound);
  }
  btVector3 inertia = rb.isKinematic ? btVector3(0, 0, 0) : toBt(b.inertia);
  btRigidBody::btRigidBodyConstructionInfo info(rb.isKinematic ? 0 : mass, nullptr, b.shape.get(), inertia);
  const PhysicsMaterial material = b.children.empty() ? PhysicsMaterial{} : b.children[0]->collider->material;
  info.m_friction = material.friction;
  info.m_restitution = material.bounciness;
  b.body = std::make_unique<btRigidBody>(info);
  btRigidBody& body = *b.body;
  body.setUserPointer(&b.link);
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  if (rb.isKinematic) {
    body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                           btCollisionObject::CF_KINEMATIC_OBJECT);
  }
  btTransform t = toBt(objPose) * btTransform(btQuaternion::getIdentity(), toBt(b.com));
  body.setWorldTransform(t);
  body.setInterpolationWorldTransform(t);
  world_->addRigidBody(&body);
  if (rb.isKinematic || !b.wheels.empty()) {
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body.setLinearVelocity(toBt(v));
    body.setAngularVelocity(toBt(w));
    if (sleeping) body.forceActivationState(ISLAND_SLEEPING);
  }
  if (!parts.empty() && !rb.isKinematic) {
    // Continuous collision for fast, small bodies: a sweep when a step moves it more
    // than half its inner radius.
    float r = ShapeFactory::innerRadius(*b.shape);
    body.setCcdMotionThreshold(r * 0.5f);
    body.setCcdSweptSphereRadius(r * 0.8f);
  }
  b.builtKinematic = rb.isKinematic;
  b.builtMassVersion = rb.massVersion_;
  b.builtMass = rb.mass;
  b.builtLayer = obj.layer();
  b.builtScale = obj.transform().lossyScale();
  b.stamp = chainStamp(obj);
  b.needsRebuild = false;
  for (ColliderProxy* c : b.children) c->localStamp = chainStamp(c->collider->gameObject(), &obj);
  applySettings(b);
  wakeAround(body);
}

void BulletScene::applySettings(BodyProxy& b) {
  if (!b.body) return;
  Rigidbody& rb = *b.rb;
  btRigidBody& body = *b.body;
  using namespace RigidbodyConstraints;
  body.setLinearFactor(freeAxes(rb.constraints, FreezePositionX, FreezePositionY, FreezePositionZ));
  body.setAngularFactor(freeAxes(rb.constraints, FreezeRotationX, FreezeRotationY, FreezeRotationZ));
  body.setGravity(rb.useGravity && !rb.isKinematic ? toBt(gravity_) : btVector3(0, 0, 0));
}

void BulletScene::placeBody(BodyProxy& b, const Pose& objectPose, bool teleport) {
  btTransform t = toBt(objectPose) * btTransform(btQuaternion::getIdentity(), toBt(b.com));
  b.body->setWorldTransform(t);
  // Without the interpolation transform Bullet sees a move and derives a velocity
  // from it, which is what a kinematic move wants and a teleport must not get.
  if (teleport) b.body->setInterpolationWorldTransform(t);
  b.body->activate(true);
  world_->updateSingleAabb(b.body.get());
  b.stamp = chainStamp(b.rb->gameObject());
}

void BulletScene::placeCharacter(ColliderProxy& p, Vec3 centre) {
  p.stamp = chainStamp(p.collider->gameObject());
  if (!p.inWorld) return;
  btTransform t(btQuaternion::getIdentity(), toBt(centre));
  p.object->setWorldTransform(t);
  p.object->setInterpolationWorldTransform(t);
  world_->updateSingleAabb(p.object.get());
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
    placeBody(b, target, !rb.isKinematic);
    b.movedByStep = rb.isKinematic;
    if (rb.isKinematic) b.moveTarget = target;
  }
  if (rb.isKinematic) return;
  if (pending.force.sqrLength() > 0 || pending.torque.sqrLength() > 0) {
    body.applyCentralForce(toBt(pending.force));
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
    t.setRotation(b.moveTarget.rotation);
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
  for (auto& b : bodies_) applyForces(*b, dt);
  for (auto& b : bodies_)
    if (!b->wheels.empty() && b->body) WheelSimulator::step(*this, *b, dt);
  world_->stepSimulation(dt, 0, dt);
  ++steps_;
  for (auto& b : bodies_) readBack(*b);
  // Riders follow their bodies before contacts are gathered at the new poses.
  for (auto& b : bodies_)
    for (ColliderProxy* f : b->followers)
      if (chainStamp(f->collider->gameObject()) != f->stamp) placeOwnObject(*f);
  world_->updateAabbs();
  gatherContacts();
  deliverPending();
}

void BulletScene::gatherTriggers(ColliderProxy& trigger) {
  TriggerCallback cb(*trigger.object, rules_);
  world_->contactTest(trigger.object.get(), cb);
  for (ColliderProxy* other : cb.found) contacts_.touch(trigger, *other, PairKind::Trigger);
}

void BulletScene::gatherContacts() {
  contacts_.beginStep();
  for (size_t i = 0; i < colliders_.size(); ++i) {
    ColliderProxy& c = *colliders_[i];
    if (c.inWorld && c.link.trigger) gatherTriggers(c);
  }
  const int n = dispatcher_->getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const ObjectLink* l0 = linkOf(m->getBody0());
    const ObjectLink* l1 = linkOf(m->getBody1());
    if (!l0 || !l1 || l0->trigger || l1->trigger) continue;
    auto* r0 = btRigidBody::upcast(m->getBody0());
    auto* r1 = btRigidBody::upcast(m->getBody1());
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      if (pt.getDistance() > kTouchDistance) continue;
      ColliderProxy* c0 = colliderAt(*l0, pt.m_index0);
      ColliderProxy* c1 = colliderAt(*l1, pt.m_index1);
      if (!c0 || !c1) continue;
      btVector3 p = pt.getPositionWorldOnA();
      btVector3 v0 = r0 ? r0->getVelocityInLocalPoint(p - r0->getCenterOfMassPosition()) : btVector3(0, 0, 0);
      btVector3 v1 = r1 ? r1->getVelocityInLocalPoint(p - r1->getCenterOfMassPosition()) : btVector3(0, 0, 0);
      Contact contact{toEng(p), toEng(pt.m_normalWorldOnB), toEng(v0 - v1), float(pt.getAppliedImpulse())};
      contacts_.touch(*c0, *c1, PairKind::Collision, &contact);
    }
  }
  contacts_.endStep();
}

void BulletScene::deliverPending() {
  if (contacts_.hasEvents()) ContactTracker::deliver(contacts_.takeEvents());
}

}  // namespace eng::detail
