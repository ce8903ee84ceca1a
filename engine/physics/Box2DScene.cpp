/*
 * Mirrors the scene's rigidbodies and colliders into a Box2D world, steps it and writes the
 * results back to the transforms. Registering a collider only makes its proxy; sync builds the
 * fixture, and before each step and point query it brings the world up to date with what changed
 * in the scene. A step then applies pending moves and forces, simulates, copies awake bodies back
 * and delivers events. Contact callbacks come from inside Box2D calls, so they only count and
 * queue, and delivery waits until the transforms are written.
 */
#include "engine/physics/Box2DScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng::detail {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Floor for radii and half extents, so a zero or negative size does not give Box2D a shape without
// area.
constexpr float kMinExtent = 0.001f;

// The pointer is the one rebuildCollider stores in the fixture. Proxies are held by unique_ptr, so
// their addresses stay put while colliders_ grows.
Collider2DProxy* proxyOf(b2Fixture* f) {
  return reinterpret_cast<Collider2DProxy*>(f->GetUserData().pointer);
}

b2BodyType typeOf(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
  }
  // Reached only by a value outside the enum.
  return b2_dynamicBody;
}

// Placement of an object in the plane.
struct Planar {
  Vec2 position;
  float angle;  // radians
};

Planar planarOf(const Transform& t) { return {planar(t.position()), planarAngle(t.rotation())}; }

}  // namespace

Box2DScene::Box2DScene(Scene& scene) : scene_(&scene) {
  world_ = std::make_unique<b2World>(b2Vec2(0, -9.81f));
  world_->SetContactListener(this);
}

Box2DScene::~Box2DScene() {
  // The components may outlive this world, so both of their back pointers are cleared below;
  // otherwise they would point at freed memory.
  world_->SetContactListener(nullptr);
  for (auto& b : bodies_) {
    b->rb->world_ = nullptr;
    b->rb->proxy_ = nullptr;
  }
  for (auto& c : colliders_) {
    c->collider->world_ = nullptr;
    c->collider->proxy_ = nullptr;
  }
}

Log& Box2DScene::log() const { return scene_->engine().log(); }

Vec2 Box2DScene::gravity() const { return fromB2(world_->GetGravity()); }
void Box2DScene::setGravity(Vec2 g) { world_->SetGravity(toB2(g)); }

// ---- registration ----

void Box2DScene::addCollider(Collider2D& c) {
  if (c.world_ == this) return;
  auto p = std::make_unique<Collider2DProxy>();
  p->collider = &c;
  // Serials grow in order of registration and are not reused, which gives pairs a stable key and
  // overlapPoint a fixed way to choose. The proxy has no fixture yet, and that makes the next sync
  // build one.
  p->serial = nextSerial_++;
  c.world_ = this;
  c.proxy_ = p.get();
  colliders_.push_back(std::move(p));
}

void Box2DScene::removeCollider(Collider2D& c) {
  Collider2DProxy* p = c.proxy_;
  c.world_ = nullptr;
  c.proxy_ = nullptr;
  if (!p) return;
  // The proxy must still exist here, as EndContact reads its serial through the fixture. The exit
  // event stays in pairs_ and goes out with the next delivery.
  dropFixture(*p);  // Box2D ends its contacts now
  auto it = std::find_if(colliders_.begin(), colliders_.end(), [&](auto& q) { return q.get() == p; });
  colliders_.erase(it);
}

void Box2DScene::addBody(Rigidbody2D& rb) {
  if (rb.world_ == this) return;
  auto b = std::make_unique<Body2DProxy>();
  b->rb = &rb;
  Planar at = planarOf(rb.transform());
  b2BodyDef def;
  def.type = typeOf(rb.bodyType);
  def.position = toB2(at.position);
  def.angle = at.angle;
  // removeBody saves the velocities in the component, so a body taken out and added again goes on
  // at the same speed.
  def.linearVelocity = toB2(rb.velocity_);
  def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
  b->body = world_->CreateBody(&def);
  b->angle = at.angle;
  b->stamp = chainStamp(rb.gameObject());
  rb.world_ = this;
  rb.proxy_ = b.get();
  bodies_.push_back(std::move(b));
  // The new body may be nearer to a collider than the one it uses now, so each collider searches
  // again at the next sync.
  for (auto& c : colliders_) c->bodyResolved = false;
}

void Box2DScene::removeBody(Rigidbody2D& rb) {
  Body2DProxy* b = rb.proxy_;
  rb.world_ = nullptr;
  rb.proxy_ = nullptr;
  if (!b) return;
  rb.velocity_ = fromB2(b->body->GetLinearVelocity());
  rb.angularVelocity_ = b->body->GetAngularVelocity() * kRad2Deg;
  // DestroyBody frees the body's fixtures too, so the proxies must let go of them here.
  // needsRebuild then makes the next sync build them again, on another body or as static
  // colliders.
  for (Collider2DProxy* c : b->colliders) {
    c->fixture = nullptr;  // destroyed with the body
    c->body = nullptr;
    c->bodyResolved = false;
    c->needsRebuild = true;
  }
  world_->DestroyBody(b->body);
  auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](auto& q) { return q.get() == b; });
  bodies_.erase(it);
  for (auto& c : colliders_) c->bodyResolved = false;
}

// Registers the active components that have no world yet, so calling it again adds nothing twice.
void Box2DScene::adoptExisting() {
  for (GameObject* obj : scene_->allObjects())
    for (const auto& comp : obj->components()) {
      if (!comp->isActiveAndEnabled()) continue;
      if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && !rb->world_) addBody(*rb);
      if (auto* c = dynamic_cast<Collider2D*>(comp.get()); c && !c->world_) addCollider(*c);
    }
}

// ---- keeping up with the scene ----

Body2DProxy* Box2DScene::findBodyFor(const GameObject& obj) const {
  // The nearest registered body wins, starting with the object itself. A Rigidbody2D that is not
  // in this world is passed over and the search goes on upwards.
  for (const GameObject* o = &obj; o; o = o->parent())
    if (Rigidbody2D* rb = o->getComponent<Rigidbody2D>(); rb && rb->world_ == this && rb->proxy_)
      return rb->proxy_;
  return nullptr;
}

void Box2DScene::checkBody(Body2DProxy& b) {
  Rigidbody2D& rb = *b.rb;
  b2Body& body = *b.body;
  if (body.GetType() != typeOf(rb.bodyType)) {
    body.SetType(typeOf(rb.bodyType));
    // Box2D works out the mass anew from the densities when the type changes, so the component's
    // mass has to be put back.
    b.needsMass = true;
  }
  if (body.GetGravityScale() != rb.gravityScale) body.SetGravityScale(rb.gravityScale);
  if (body.IsFixedRotation() != rb.freezeRotation) body.SetFixedRotation(rb.freezeRotation);
  body.SetLinearDamping(std::max(0.0f, rb.linearDrag));
  body.SetAngularDamping(std::max(0.0f, rb.angularDrag));
  if (rb.mass != b.builtMass) b.needsMass = true;
  ChainStamp s = chainStamp(rb.gameObject());
  // afterStep records the stamp once it has written the transform, so a different one means that
  // something else moved the object or its chain. The body then jumps to the new place and keeps
  // its velocity.
  if (s != b.stamp) {
    Planar at = planarOf(rb.transform());
    body.SetTransform(toB2(at.position), at.angle);
    body.SetAwake(true);
    b.angle = at.angle;
    b.stamp = s;
  }
}

// Goes from the largest change to the smallest: which body the collider belongs to, then its
// shape, then settings that can be altered in place, then its placement. A rebuild covers the
// later steps, so it returns at once.
void Box2DScene::checkCollider(Collider2DProxy& p) {
  Collider2D& c = *p.collider;
  GameObject& obj = c.gameObject();
  ChainStamp full = chainStamp(obj);
  if (full.parents != p.stamp.parents) p.bodyResolved = false;
  if (!p.bodyResolved) {
    Body2DProxy* nb = findBodyFor(obj);
    if (nb != p.body) {
      // Must come before p.body changes, because dropFixture takes the proxy off the old body's
      // list.
      dropFixture(p);
      p.body = nb;
      p.needsRebuild = true;
    }
    p.bodyResolved = true;
  }
  if (!(c.shape() == p.builtShape)) p.needsRebuild = true;
  if (p.needsRebuild || !p.fixture) {
    rebuildCollider(p);
    return;
  }
  if (p.fixture->IsSensor() != c.isTrigger) p.fixture->SetSensor(c.isTrigger);
  applyMaterial(p);
  if (p.body) {
    // The fixture is fixed in its body's space, so the full stamp, which changes as the body
    // moves, is not the one to compare here.
    ChainStamp local = chainStamp(obj, &p.body->rb->gameObject());
    if (local != p.localStamp) rebuildCollider(p);
    return;
  }
  if (full != p.stamp) {
    // The scale is baked into the fixture's size, so a new scale needs a rebuild, while a move or
    // turn only needs the static body placed again.
    if (!(obj.transform().lossyScale() == p.builtScale)) {
      rebuildCollider(p);
      return;
    }
    Planar at = planarOf(obj.transform());
    // Woken twice: first whatever rests against the collider at its old place, then whatever it
    // arrives at.
    wakeAround(*p.ownBody);
    p.ownBody->SetTransform(toB2(at.position), at.angle);
    wakeAround(*p.ownBody);
    p.stamp = full;
  }
}

void Box2DScene::wakeAround(b2Body& body) {
  // Box2D leaves sleeping bodies alone when a static body moves; we do not.
  for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) e->other->SetAwake(true);
  // Contacts at a new place are only made in the next step, so the contact list cannot name the
  // bodies there; searching the fixtures' boxes finds them.
  struct Waker : b2QueryCallback {
    bool ReportFixture(b2Fixture* f) override {
      if (f->GetBody()->GetType() != b2_staticBody) f->GetBody()->SetAwake(true);
      return true;
    }
  } waker;
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, body.GetTransform(), 0);
    world_->QueryAABB(&waker, box);
  }
}

void Box2DScene::applyMaterial(Collider2DProxy& p) {
  const PhysicsMaterial2D& m = p.collider->material;
  b2Fixture& f = *p.fixture;
  if (f.GetFriction() == m.friction && f.GetRestitution() == m.bounciness) return;
  f.SetFriction(std::max(0.0f, m.friction));
  f.SetRestitution(std::max(0.0f, m.bounciness));
  // Contacts already touching mixed the old values when they began.
  for (b2ContactEdge* e = f.GetBody()->GetContactList(); e; e = e->next) {
    // The list holds the contacts of the whole body, and those of its other fixtures keep their
    // values.
    if (e->contact->GetFixtureA() != &f && e->contact->GetFixtureB() != &f) continue;
    e->contact->ResetFriction();
    e->contact->ResetRestitution();
  }
}

// Takes the proxy out of the world but leaves p.body set, so that rebuildCollider can attach the
// new fixture to the same body. The fixture goes before ownBody, since destroying that body would
// free it as well. Calling this with nothing built does nothing.
void Box2DScene::dropFixture(Collider2DProxy& p) {
  if (p.fixture) {
    b2Body* body = p.fixture->GetBody();
    body->DestroyFixture(p.fixture);
    p.fixture = nullptr;
    if (p.body) p.body->needsMass = true;
  }
  if (p.body) {
    auto& list = p.body->colliders;
    list.erase(std::remove(list.begin(), list.end(), &p), list.end());
  }
  if (p.ownBody) {
    world_->DestroyBody(p.ownBody);
    p.ownBody = nullptr;
  }
}

void Box2DScene::rebuildCollider(Collider2DProxy& p) {
  Collider2D& c = *p.collider;
  GameObject& obj = c.gameObject();
  // The pair bookkeeping treats the end and new start of a rebuilt fixture's contacts
  // as one continuing contact.
  dropFixture(p);
  // dropFixture marks the mass only when there was a fixture to destroy; a first build changes it
  // too.
  if (p.body) p.body->needsMass = true;

  Collider2DShape desc = c.shape();
  Vec3 s3 = obj.transform().lossyScale();
  // Sizes use the scale without its sign, but the offset keeps it: with an x scale of -1, an
  // offset of 0.5 puts the shape at -0.5.
  Vec2 s{std::fabs(s3.x), std::fabs(s3.y)};
  p.builtShape = desc;
  p.builtScale = s3;
  p.stamp = chainStamp(obj);
  p.needsRebuild = false;

  Planar at = planarOf(obj.transform());
  b2Body* body;
  Vec2 centre;
  float angle;
  if (p.body) {
    body = p.body->body;
    Planar bp = planarOf(p.body->rb->transform());
    // Undoes the body's turn to get the centre in its own axes. For a body at the origin turned 90
    // degrees, a collider at (0, 2) gets the centre (2, 0).
    centre = rotate2(at.position - bp.position, -bp.angle);
    angle = at.angle - bp.angle;
    p.localStamp = chainStamp(obj, &p.body->rb->gameObject());
    p.body->colliders.push_back(&p);
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = toB2(at.position);
    def.angle = at.angle;
    p.ownBody = world_->CreateBody(&def);
    body = p.ownBody;
    angle = 0;
  }
  // The offset lies along the collider's axes, so it turns by the collider's angle within the
  // body. A static body of its own already carries the turn, so the angle is 0 there.
  centre = centre + rotate2(Vec2(desc.offset.x * s3.x, desc.offset.y * s3.y), angle);

  b2CircleShape circle;
  b2PolygonShape box;
  b2FixtureDef def;
  if (desc.kind == Collider2DShape::Kind::Circle) {
    // A circle cannot become an ellipse, so the larger scale counts: radius 0.5 at scale (2, 3)
    // gives 1.5.
    float r = desc.radius * std::max(s.x, s.y);
    if (!(r > 0) && !p.warned) {
      p.warned = true;
      log().write("CircleCollider2D on '" + obj.name() + "': radius must be above 0 (got " +
                  std::to_string(desc.radius) + ")");
    }
    circle.m_radius = std::max(r, kMinExtent);
    circle.m_p = toB2(centre);
    def.shape = &circle;
  } else {
    // SetAsBox takes half extents: a width of 2 at scale 3 gives 3.
    Vec2 half{desc.size.x * s.x * 0.5f, desc.size.y * s.y * 0.5f};
    if (!(half.x > 0 && half.y > 0) && !p.warned) {
      p.warned = true;
      log().write("BoxCollider2D on '" + obj.name() + "': size must be above 0 (got " +
                  std::to_string(desc.size.x) + ", " + std::to_string(desc.size.y) + ")");
    }
    box.SetAsBox(std::max(half.x, kMinExtent), std::max(half.y, kMinExtent), toB2(centre), angle);
    def.shape = &box;
  }
  def.density = 1.0f;  // rescaled to the body's mass
  def.friction = std::max(0.0f, c.material.friction);
  def.restitution = std::max(0.0f, c.material.bounciness);
  def.isSensor = c.isTrigger;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&p);
  p.fixture = body->CreateFixture(&def);
}

// Gives a dynamic body the component's mass, spread over its colliders by area, since they all
// have the same density. builtMass is recorded for other types too, or checkBody would ask for
// this at every sync.
void Box2DScene::applyMass(Body2DProxy& b) {
  b.needsMass = false;
  b.builtMass = b.rb->mass;
  if (b.body->GetType() != b2_dynamicBody) return;
  float mass = b.rb->mass;
  if (!(mass > 0)) {
    if (!b.warnedMass)
      log().write("Rigidbody2D on '" + b.rb->gameObject().name() + "': mass must be above 0 (got " +
                  std::to_string(mass) + "); using 0.001");
    b.warnedMass = true;
    mass = 0.001f;
  }
  // Drops the values set last time, so the scaling starts from the fixtures the body has now.
  b.body->ResetMassData();
  b2MassData md;
  b.body->GetMassData(&md);
  if (md.mass > 0) {
    // Two 1 by 1 boxes weigh 2 at density 1; for a mass of 10, k is 5 and the inertia grows five
    // times, while the centre stays.
    float k = mass / md.mass;
    md.I *= k;
  } else {
    md.center = b2Vec2(0, 0);
    md.I = mass * 0.1f;  // a body without colliders still turns
  }
  md.mass = mass;
  b.body->SetMassData(&md);
}

// Bodies come first, so colliders are checked against up-to-date ones. Mass comes last, because
// rebuilding a collider marks its body, and Box2D resets the mass whenever a fixture with density
// is added.
void Box2DScene::sync() {
  for (auto& b : bodies_) checkBody(*b);
  for (size_t i = 0; i < colliders_.size(); ++i) checkCollider(*colliders_[i]);
  for (auto& b : bodies_)
    if (b->needsMass) applyMass(*b);
}

// ---- the fixed step ----

void Box2DScene::beforeStep(Body2DProxy& b, float dt) {
  Rigidbody2D& rb = *b.rb;
  b2Body& body = *b.body;
  Rigidbody2D::Pending pending = rb.pending_;
  // Requests hold for one step only and are cleared as they are taken.
  rb.pending_ = {};
  if (pending.movePosition || pending.moveRotation) {
    if (body.GetType() == b2_staticBody) {
      body.SetTransform(toB2(pending.movePosition.value_or(fromB2(body.GetPosition()))),
                        pending.moveRotation ? *pending.moveRotation * kDeg2Rad : body.GetAngle());
    } else {
      // Moved by velocity for one step, so it pushes what is in the way; a jump
      // further than Box2D moves a body in one step is a teleport.
      if (pending.movePosition &&
          (*pending.movePosition - fromB2(body.GetPosition())).length() >= b2_maxTranslation * 0.9f) {
        // With Box2D's usual limit of 2 units a step, this applies from 1.8 up. Only the position
        // jumps; a requested turn is still made by spinning.
        body.SetTransform(toB2(*pending.movePosition), body.GetAngle());
        pending.movePosition.reset();
      }
      if (pending.movePosition) {
        b.restoreVelocity = body.GetLinearVelocity();
        // Covers the distance in exactly one step: from x 1 to 1.1 with a dt of 0.02 is a velocity
        // of 5. The earlier velocity is kept for afterStep to put back.
        body.SetLinearVelocity(toB2((*pending.movePosition - fromB2(body.GetPosition())) / dt));
      }
      if (pending.moveRotation) {
        b.restoreSpin = body.GetAngularVelocity();
        body.SetAngularVelocity((*pending.moveRotation * kDeg2Rad - body.GetAngle()) / dt);
      }
      body.SetAwake(true);
    }
  }
  if (body.GetType() == b2_dynamicBody) {
    // Zero is skipped because the true argument would wake a sleeping body for nothing.
    if (pending.force.x != 0 || pending.force.y != 0) body.ApplyForceToCenter(toB2(pending.force), true);
    if (pending.torque != 0) body.ApplyTorque(pending.torque, true);
  }
}

void Box2DScene::afterStep(Body2DProxy& b) {
  b2Body& body = *b.body;
  // Done before the early return below, so a borrowed velocity does not last beyond its step.
  if (b.restoreVelocity) body.SetLinearVelocity(*b.restoreVelocity);
  if (b.restoreSpin) body.SetAngularVelocity(*b.restoreSpin);
  b.restoreVelocity.reset();
  b.restoreSpin.reset();
  if (body.GetType() == b2_staticBody || !body.IsAwake()) return;
  Transform& t = b.rb->transform();
  Vec3 p = t.position();
  Vec2 q = fromB2(body.GetPosition());
  // The plane has no depth, so the object keeps its own z.
  t.setPosition({q.x, q.y, p.z});
  float angle = body.GetAngle();
  if (angle != b.angle) {
    // Turn about Z only, keeping any tilt the object has out of the plane.
    t.setRotation(Quat::angleAxis((angle - b.angle) * kRad2Deg, Vec3::forward()) * t.rotation());
    b.angle = angle;
  }
  // Taken after the writes above, or checkBody would take the body's own motion for an outside
  // move at the next sync.
  b.stamp = chainStamp(b.rb->gameObject());
}

void Box2DScene::step(float dt) {
  sync();
  for (auto& b : bodies_) beforeStep(*b, dt);
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  ++steps_;
  for (auto& b : bodies_) afterStep(*b);
  // Comes after the transforms are written, so handlers see objects where the step left them.
  deliverPending();
}

// ---- contacts ----

PairSide Box2DScene::sideOf(const Collider2DProxy& p) const {
  // Holds a serial and refs rather than the proxy, so an exit can still be reported once the
  // collider is gone. bodyObject stays empty when the collider sits on the body's own object.
  PairSide s;
  s.serial = p.serial;
  s.object = p.collider->gameObject().ref();
  if (p.body && &p.body->rb->gameObject() != &p.collider->gameObject())
    s.bodyObject = p.body->rb->gameObject().ref();
  return s;
}

void Box2DScene::BeginContact(b2Contact* contact) {
  Collider2DProxy* a = proxyOf(contact->GetFixtureA());
  Collider2DProxy* b = proxyOf(contact->GetFixtureB());
  if (!a || !b) return;
  // Box2D may name the two fixtures in either order; sorting by serial gives both the same key.
  if (a->serial > b->serial) std::swap(a, b);
  Pair& pair = pairs_[{a->serial, b->serial}];
  if (pair.touching++ > 0) return;
  if (pair.endPending) {
    pair.endPending = false;  // the same contact again (a rebuilt fixture): no new enter
    return;
  }
  // Settled at the start and reused for the exit, so both events of a pair are of the same kind
  // even if isTrigger changes in between.
  pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  pair.a = sideOf(*a);
  pair.b = sideOf(*b);
  events_.push_back(
      {pair.trigger ? PhysicsEvent::Type::TriggerEnter : PhysicsEvent::Type::CollisionEnter, pair.a, pair.b});
}

void Box2DScene::EndContact(b2Contact* contact) {
  Collider2DProxy* a = proxyOf(contact->GetFixtureA());
  Collider2DProxy* b = proxyOf(contact->GetFixtureB());
  if (!a || !b) return;
  if (a->serial > b->serial) std::swap(a, b);
  auto it = pairs_.find({a->serial, b->serial});
  if (it == pairs_.end() || it->second.touching == 0) return;
  // Only marked here. A rebuilt fixture that touches again before the events are settled clears
  // the mark, and neither an exit nor a new enter is sent.
  if (--it->second.touching == 0) it->second.endPending = true;
}

void Box2DScene::settleEndedPairs() {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    Pair& p = it->second;
    if (p.touching > 0 || !p.endPending) {
      ++it;
      continue;
    }
    events_.push_back(
        {p.trigger ? PhysicsEvent::Type::TriggerExit : PhysicsEvent::Type::CollisionExit, p.a, p.b});
    it = pairs_.erase(it);
  }
}

void Box2DScene::deliverPending() {
  settleEndedPairs();
  if (events_.empty()) return;
  // Handlers may cause new events, which then go into the emptied events_ and wait for the next
  // delivery instead of changing the list being read.
  std::vector<PhysicsEvent> events;
  events.swap(events_);
  ContactTracker::deliver(events);
}

// ---- queries ----

Collider2D* Box2DScene::overlapPoint(Vec2 point, uint32_t layerMask) {
  // Brings in moves made since the last step, so the answer fits the scene as it is now.
  sync();
  struct Query : b2QueryCallback {
    b2Vec2 p;
    uint32_t mask;
    Collider2DProxy* best = nullptr;
    bool ReportFixture(b2Fixture* f) override {
      Collider2DProxy* c = proxyOf(f);
      // The query only compares boxes, so TestPoint decides whether the shape itself holds the
      // point. Of several hits the lowest serial wins, whatever order Box2D reports them in.
      if (c && (layerBit(c->collider->gameObject().layer()) & mask) && f->TestPoint(p) &&
          (!best || c->serial < best->serial))
        best = c;
      return true;
    }
  } q;
  q.p = toB2(point);
  q.mask = layerMask;
  b2AABB box;
  // QueryAABB needs a box, so the point is widened a little each way.
  box.lowerBound = q.p - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = q.p + b2Vec2(1e-4f, 1e-4f);
  world_->QueryAABB(&q, box);
  return q.best ? q.best->collider : nullptr;
}

}  // namespace eng::detail
