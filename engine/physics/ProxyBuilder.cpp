/*
 * Turns collider and rigidbody proxies into Bullet objects and keeps those objects placed. A
 * rebuilt collider either joins its body's children, which marks the body for rebuilding, or gets
 * a collision object of its own. Rebuilding a body then gathers its children's shapes, works out
 * mass, centre of mass and inertia, and makes a new Bullet body that carries on the old one's
 * motion. Colliders therefore have to be rebuilt before the body that holds them. The placing
 * methods move existing objects without rebuilding, and record a fresh stamp of the transform
 * chain.
 */
#include "engine/physics/ProxyBuilder.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace eng::detail {

namespace {

// Wakes the dynamic bodies whose bounds meet a box.
class WakeCallback : public btBroadphaseAabbCallback {
 public:
  bool process(const btBroadphaseProxy* proxy) override {
    auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
    const ObjectLink* link = linkOf(obj);
    // Activating also restarts Bullet's sleep timer, so a body about to fall asleep stays up long
    // enough to react.
    if (link && link->body && link->kind == MotionKind::Dynamic) obj->activate(true);
    return true;
  }
};

// Names a collider for the log, as in BoxCollider on 'Crate'; a type not listed here is reported
// as plain Collider.
std::string describe(const Collider& c) {
  const char* type = dynamic_cast<const BoxCollider*>(&c)           ? "BoxCollider"
                     : dynamic_cast<const SphereCollider*>(&c)      ? "SphereCollider"
                     : dynamic_cast<const CapsuleCollider*>(&c)     ? "CapsuleCollider"
                     : dynamic_cast<const MeshCollider*>(&c)        ? "MeshCollider"
                     : dynamic_cast<const CharacterController*>(&c) ? "CharacterController"
                                                                    : "Collider";
  return std::string(type) + " on '" + c.gameObject().name() + "'";
}

// A pose that places a part exactly on its body's origin (the part's transform in the
// body is then the identity, with nothing rounded).
bool atOrigin(const Pose& p) {
  // The comparisons are exact on purpose. A part off by 0.00001 fails and goes into a compound,
  // which keeps its offset.
  const Quat q = p.rotation.normalized();
  return p.position == Vec3{} && q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1;
}

// Builds the per-axis factor Bullet multiplies motion by: with only FreezePositionY set, the
// position factors are (1, 0, 1).
btVector3 freeAxes(uint32_t constraints, uint32_t x, uint32_t y, uint32_t z) {
  return btVector3((constraints & x) ? 0 : 1, (constraints & y) ? 0 : 1, (constraints & z) ? 0 : 1);
}

}  // namespace

// Gravity is held by reference, so applySettings sees later changes to it; the world, the log and
// the gravity vector must all outlive the builder.
ProxyBuilder::ProxyBuilder(btDiscreteDynamicsWorld& world, Log& log, const Vec3& gravity)
    : world_(world), log_(log), gravity_(gravity) {}

// The order of the tests matters. A character stays a character even under a rigidbody, and a
// collider without a body is Static even when it is a trigger. Under a body, triggers and
// non-convex meshes become followers, which keeps them out of the compound and out of the mass,
// since both are made from children only.
ColliderRole ProxyBuilder::roleFor(const ColliderProxy& p, const ColliderShape& s) {
  if (p.role == ColliderRole::Character) return ColliderRole::Character;
  if (!p.body) return ColliderRole::Static;
  if (p.collider->isTrigger) return ColliderRole::Follower;
  if (s.kind == ColliderShape::Kind::Mesh && !s.convex) return ColliderRole::Follower;
  return ColliderRole::Child;
}

// Can be called on a collider that is in no world or list. It needs the old object and body link
// still in place, so it must run before either is replaced.
void ProxyBuilder::leaveHome(ColliderProxy& p) {
  if (p.inWorld) {
    world_.removeCollisionObject(p.object.get());
    p.inWorld = false;
  }
  if (p.body) {
    auto& kids = p.body->children;
    if (std::find(kids.begin(), kids.end(), &p) != kids.end()) {
      kids.erase(std::remove(kids.begin(), kids.end(), &p), kids.end());
      // Only losing a child changes the compound and the mass; a follower can go without
      // rebuilding the body.
      p.body->needsRebuild = true;
    }
    auto& fol = p.body->followers;
    fol.erase(std::remove(fol.begin(), fol.end(), &p), fol.end());
  }
  p.childIndex = -1;
}

void ProxyBuilder::rebuildCollider(ColliderProxy& p) {
  Collider& c = *p.collider;
  GameObject& obj = c.gameObject();
  leaveHome(p);
  // Retired rather than freed: the body's compound may still point at the old shape until
  // rebuildBody replaces it.
  retire(std::move(p.object));
  retire(std::move(p.shape));
  retire(std::move(p.mesh));
  ColliderShape desc = c.shape();
  p.role = roleFor(p, desc);

  Vec3 scale = obj.transform().lossyScale();
  bool hull = desc.kind == ColliderShape::Kind::Mesh && desc.convex;
  BuiltShape built = ShapeFactory::build(desc, dynamic_cast<const MeshCollider*>(&c), scale, hull);
  if (!built.problem.empty()) log_.write(describe(c) + ": " + built.problem);
  // A kinematic body is left out because it is simulated with no mass anyway. The flag limits the
  // message to one per proxy, however often the collider is rebuilt.
  if (desc.kind == ColliderShape::Kind::Mesh && !desc.convex && p.body && !p.body->rb->isKinematic &&
      !p.warnedMesh) {
    p.warnedMesh = true;
    log_.write(describe(c) + " is not convex: it moves with the dynamic Rigidbody on '" +
               p.body->rb->gameObject().name() + "' but adds nothing to its mass");
  }
  p.shape = std::move(built.shape);
  p.mesh = std::move(built.mesh);
  p.offset = built.offset;
  p.volume = built.volume;
  // From here on the inputs of this build are recorded, even when no shape came out of it, so the
  // record matches the last attempt.
  p.builtShape = desc;
  p.builtScale = scale;
  p.builtLayer = obj.layer();
  p.builtTrigger = c.isTrigger;
  p.builtMaterial = c.material;
  p.stamp = chainStamp(obj);
  p.needsRebuild = false;
  // A collider without a shape joins neither the world nor a body list. That is why partsOf and
  // makeBodyShape can use the shape of each child without a null check.
  if (!p.shape) return;

  if (p.role == ColliderRole::Child) {
    p.body->children.push_back(&p);
    p.body->needsRebuild = true;
    p.localStamp = chainStamp(obj, &p.body->rb->gameObject());
    p.onBodyObject = &p.body->rb->gameObject() == &obj;
    return;
  }
  if (p.role == ColliderRole::Follower) p.body->followers.push_back(&p);
  createOwnObject(p);
}

void ProxyBuilder::createOwnObject(ColliderProxy& p) {
  Collider& c = *p.collider;
  p.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *p.object;
  o.setCollisionShape(p.shape.get());
  // Bullet keeps a raw pointer to this link, which lives inside the proxy, so the proxy must not
  // move in memory while its object exists.
  p.link = {};
  p.link.collider = &p;
  p.link.kind = p.role == ColliderRole::Static ? MotionKind::Static : MotionKind::Kinematic;
  // A character's capsule stays solid even if its isTrigger is set.
  p.link.trigger = c.isTrigger && p.role != ColliderRole::Character;
  p.link.layer = c.gameObject().layer();
  p.link.owner = &c.gameObject();
  o.setUserPointer(&p.link);
  int flags = p.link.kind == MotionKind::Static ? btCollisionObject::CF_STATIC_OBJECT
                                                : btCollisionObject::CF_KINEMATIC_OBJECT;
  if (p.role == ColliderRole::Character) flags |= btCollisionObject::CF_CHARACTER_OBJECT;
  // Bullet still finds the contacts of such an object, but the solver does not push anything
  // apart.
  if (p.link.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  o.setFriction(c.material.friction);
  o.setRestitution(c.material.bounciness);
  o.setWorldTransform(toBt(ownPose(p)));
  o.setInterpolationWorldTransform(o.getWorldTransform());
  world_.addCollisionObject(&o);
  // Static objects sleep so Bullet skips them; moving them is our job.
  o.forceActivationState(p.link.kind == MotionKind::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  p.inWorld = true;
  // Bodies asleep where the collider appears would otherwise not notice it.
  wakeAround(o);
}

// Gives the shape's centre, with the offset turned by the object's rotation: position (1, 0, 0),
// offset (0, 1, 0) and a quarter turn about z give (0, 0, 0). For a character the rotation still
// turns the offset, though not the capsule.
Pose ProxyBuilder::ownPose(const ColliderProxy& p) const {
  const Transform& t = p.collider->gameObject().transform();
  Quat rot = t.rotation();
  Vec3 centre = t.position() + rot * p.offset;
  // A character's capsule stays upright whatever the object's rotation.
  if (p.role == ColliderRole::Character) return {centre, Quat::identity()};
  return {centre, rot};
}

void ProxyBuilder::placeOwnObject(ColliderProxy& p) {
  p.stamp = chainStamp(p.collider->gameObject());
  if (!p.inWorld) return;
  // Wakes the neighbours at the old place, such as a crate resting on a floor that is moved away;
  // the call at the end does the same at the new place.
  wakeAround(*p.object);
  btTransform t = toBt(ownPose(p));
  p.object->setWorldTransform(t);
  p.object->setInterpolationWorldTransform(t);
  // Refreshes the broadphase bounds at once, so a query made before the next step finds the
  // collider where it now is.
  world_.updateSingleAabb(p.object.get());
  wakeAround(*p.object);
}

// Uses the object's current transform, so callers that move something choose which place is woken
// by when they call. It compares bounds only: a body close by may wake without touching.
void ProxyBuilder::wakeAround(const btCollisionObject& o) {
  btVector3 lo, hi;
  o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
  WakeCallback wake;
  world_.getBroadphase()->aabbTest(lo, hi, wake);
}

// Returns the parts in the order of b.children, which makeBodyShape relies on when it pairs them
// by index. Poses are relative to the rigidbody's object: with the object at (10, 0, 0) unturned,
// a collider at (12, 0, 0) with offset (0, 1, 0) gets (2, 1, 0).
std::vector<MassPart> ProxyBuilder::partsOf(const BodyProxy& b, const Pose& objectPose) const {
  Quat inv = objectPose.rotation.inverse();
  std::vector<MassPart> parts;
  for (ColliderProxy* c : b.children) {
    const Transform& ct = c->collider->gameObject().transform();
    Pose rel{inv * (ct.position() - objectPose.position), (inv * ct.rotation()).normalized()};
    rel.position += rel.rotation * c->offset;
    parts.push_back({c->shape.get(), rel, c->volume});
  }
  return parts;
}

float ProxyBuilder::validMass(BodyProxy& b) {
  float mass = b.rb->mass;
  // Zero, negative and NaN masses fail the first test, infinity the second. The component's own
  // mass field is left as it was set.
  if (mass > 0 && std::isfinite(mass)) return mass;
  if (!b.warnedMass)
    log_.write("Rigidbody on '" + b.rb->gameObject().name() + "': mass must be above 0 (got " +
               std::to_string(mass) + "); using 0.001");
  b.warnedMass = true;
  return 0.001f;
}

// Needs b.com already set. It sets b.bodyShape, the shape Bullet uses; b.shape is filled only when
// the body owns that shape.
void ProxyBuilder::makeBodyShape(BodyProxy& b, const std::vector<MassPart>& parts) {
  if (parts.empty()) {
    b.shape = std::make_unique<btEmptyShape>();
    b.bodyShape = b.shape.get();
    b.link.shapeless = true;
    return;
  }
  // Parts sit relative to the centre of mass, the origin of a Bullet body.
  auto inBody = [&](size_t i) { return Pose{parts[i].pose.position - b.com, parts[i].pose.rotation}; };
  // A kinematic body of one part right at its centre of mass collides as that part: a
  // compound of one would only add a level to every test it is in. A dynamic body
  // keeps the compound, whose bounds test skips the contact test of a pair whose
  // bounds came apart (most of a level's pairs of moving bodies).
  if (b.rb->isKinematic && parts.size() == 1 && atOrigin(inBody(0))) {
    // The shape is borrowed from the child and b.shape stays empty, so the child's shape has to
    // outlive this use, which retiring ensures.
    b.bodyShape = b.children[0]->shape.get();
    b.children[0]->childIndex = 0;
    return;
  }
  auto compound = std::make_unique<btCompoundShape>(true, int(parts.size()));
  for (size_t i = 0; i < parts.size(); ++i) {
    // With the centre of mass at (0.5, 0, 0), a part at (2, 0, 0) sits at (1.5, 0, 0) in the
    // compound.
    compound->addChildShape(toBt(inBody(i)), b.children[i]->shape.get());
    b.children[i]->childIndex = int(i);
  }
  b.shape = std::move(compound);
  b.bodyShape = b.shape.get();
}

void ProxyBuilder::makeRigidBody(BodyProxy& b, float mass, const Pose& objectPose) {
  Rigidbody& rb = *b.rb;
  const bool kinematic = rb.isKinematic;
  // Bullet takes zero mass to mean an object no force can move, and flags it static; the flags are
  // switched to kinematic below.
  btVector3 inertia = kinematic ? btVector3(0, 0, 0) : toBt(b.inertia);
  btRigidBody::btRigidBodyConstructionInfo info(kinematic ? 0 : mass, nullptr, b.bodyShape, inertia);
  // A compound has one material: its first solid collider's.
  const PhysicsMaterial m = b.children.empty() ? PhysicsMaterial{} : b.children[0]->collider->material;
  info.m_friction = m.friction;
  info.m_restitution = m.bounciness;
  b.body = std::make_unique<btRigidBody>(info);
  btRigidBody& body = *b.body;
  body.setUserPointer(&b.link);
  // Keeps Bullet's world gravity from overwriting the gravity applySettings gives each body.
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  if (kinematic)
    body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                           btCollisionObject::CF_KINEMATIC_OBJECT);
  // Bullet's origin is the centre of mass, not the object's: an unturned object at (10, 0, 0) with
  // its centre at (0, 1, 0) puts the body at (10, 1, 0).
  btTransform t = toBt(objectPose) * btTransform(btQuaternion::getIdentity(), toBt(b.com));
  body.setWorldTransform(t);
  body.setInterpolationWorldTransform(t);
  // Bullet keeps the world inertia of the pose it was made at (none): bring it to this
  // pose, or a turned body spins about the wrong axes until its first step ends.
  body.updateInertiaTensor();
  if (!b.link.shapeless && !kinematic) {
    // Continuous collision for fast, small bodies: a sweep when a step moves it more
    // than half its inner radius.
    float r = ShapeFactory::innerRadius(*b.bodyShape);
    // An inner radius of 0.5 gives a sweep for steps longer than 0.25, made with a sphere of
    // radius 0.4 that stays inside the shape.
    body.setCcdMotionThreshold(r * 0.5f);
    body.setCcdSweptSphereRadius(r * 0.8f);
  }
}

void ProxyBuilder::rebuildBody(BodyProxy& b) {
  Rigidbody& rb = *b.rb;
  GameObject& obj = rb.gameObject();
  // The component's stored motion serves a first build only; once a Bullet body exists, its live
  // values are taken instead, before it is removed.
  Vec3 v = rb.velocity_, w = rb.angularVelocity_;
  bool sleeping = rb.sleeping_;
  if (b.body) {
    v = toEng(b.body->getLinearVelocity());
    w = toEng(b.body->getAngularVelocity());
    sleeping = b.body->getActivationState() == ISLAND_SLEEPING;
    world_.removeRigidBody(b.body.get());
    retire(std::move(b.body));
    retire(std::move(b.shape));
    b.bodyShape = nullptr;
  }
  Pose objPose{obj.transform().position(), obj.transform().rotation()};
  std::vector<MassPart> parts = partsOf(b, objPose);
  float mass = validMass(b);
  MassProperties mp = ShapeFactory::massProperties(parts, mass);
  // Values set by code win over the computed ones. Both are needed before the calls below, which
  // place the parts and the body by b.com.
  b.com = rb.customCenterOfMass_.value_or(mp.centerOfMass);
  b.inertia = rb.customInertia_.value_or(mp.inertia);
  b.link = {};
  b.link.body = &b;
  b.link.kind = rb.isKinematic ? MotionKind::Kinematic : MotionKind::Dynamic;
  b.link.layer = obj.layer();
  b.link.owner = &obj;
  makeBodyShape(b, parts);
  makeRigidBody(b, mass, objPose);
  // Forgets what the old body was given, so that applySettings does not skip the new one as
  // unchanged.
  b.applied.reset();

  btRigidBody& body = *b.body;
  world_.addRigidBody(&body);
  if (!rb.isKinematic) {
    body.setLinearVelocity(toBt(v));
    body.setAngularVelocity(toBt(w));
  }
  // Kinematic bodies are moved by code and wheeled ones by their motors: never asleep.
  if (rb.isKinematic || !b.wheels.empty())
    body.forceActivationState(DISABLE_DEACTIVATION);
  else if (sleeping)
    body.forceActivationState(ISLAND_SLEEPING);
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

void ProxyBuilder::applySettings(BodyProxy& b) {
  if (!b.body) return;
  Rigidbody& rb = *b.rb;
  const BodySettings now{rb.constraints, rb.useGravity, rb.isKinematic, gravity_};
  // Makes repeated calls cheap. An empty b.applied equals no settings, so a new body always gets
  // them.
  if (b.applied == now) return;
  b.applied = now;
  btRigidBody& body = *b.body;
  using namespace RigidbodyConstraints;
  body.setLinearFactor(freeAxes(rb.constraints, FreezePositionX, FreezePositionY, FreezePositionZ));
  body.setAngularFactor(freeAxes(rb.constraints, FreezeRotationX, FreezeRotationY, FreezeRotationZ));
  body.setGravity(rb.useGravity && !rb.isKinematic ? toBt(gravity_) : btVector3(0, 0, 0));
}

// The body must already exist. The pose is that of the rigidbody's object; the centre of mass is
// added here, as in makeRigidBody.
void ProxyBuilder::placeBody(BodyProxy& b, const Pose& objectPose, bool teleport) {
  btTransform t = toBt(objectPose) * btTransform(btQuaternion::getIdentity(), toBt(b.com));
  b.body->setWorldTransform(t);
  // A kinematic body has no inertia to turn.
  if (!b.builtKinematic) b.body->updateInertiaTensor();
  // Without the interpolation transform Bullet sees a move and derives a velocity
  // from it, which is what a kinematic move wants and a teleport must not get.
  if (teleport) b.body->setInterpolationWorldTransform(t);
  b.body->activate(true);
  world_.updateSingleAabb(b.body.get());
  b.stamp = chainStamp(b.rb->gameObject());
}

// Takes the capsule's centre in world space with the offset already included, unlike
// placeOwnObject, which derives it from the transform. It does not wake bodies nearby.
void ProxyBuilder::placeCharacter(ColliderProxy& p, Vec3 centre) {
  p.stamp = chainStamp(p.collider->gameObject());
  if (!p.inWorld) return;
  btTransform t(btQuaternion::getIdentity(), toBt(centre));
  p.object->setWorldTransform(t);
  p.object->setInterpolationWorldTransform(t);
  world_.updateSingleAabb(p.object.get());
}

}  // namespace eng::detail
