/*
 * Files touch reports under an order-independent key, stamps each pair with the current step
 * number, and reads the end of a touch from a stale stamp. beginStep() must raise the number
 * before the reports and endStep() must follow them, or pairs from the step before still look
 * current. Queued events copy both sides of the pair, so they outlast its erasure. takeEvents()
 * hands them over for deliver(), which resolves the object references only then.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/physics/BulletProxies.h"
#include "engine/physics/Rigidbody.h"

namespace eng::detail {

// bodyObject stays empty when the collider sits on the body's own object, which keeps
// deliverSide() from calling that object twice.
PairSide ContactTracker::sideOf(const ColliderProxy& c) {
  PairSide s;
  s.serial = c.serial;
  s.object = c.collider->gameObject().ref();
  if (c.body && c.body->rb && &c.body->rb->gameObject() != &c.collider->gameObject())
    s.bodyObject = c.body->rb->gameObject().ref();
  return s;
}

void ContactTracker::touch(const ColliderProxy& a, const ColliderProxy& b, PairKind kind,
                           const Contact* contactOnA) {
  if (a.serial == b.serial) return;
  // The lower serial becomes side a, so both argument orders reach one entry: serials (7, 3) and
  // (3, 7) both give key 3, 7. A contact handed in from serial 7's side is negated below to match.
  bool swap = a.serial > b.serial;
  Key key{swap ? b.serial : a.serial, swap ? a.serial : b.serial, kind};
  auto [it, fresh] = pairs_.try_emplace(key);
  Pair& p = it->second;
  if (fresh) {
    p.a = sideOf(swap ? b : a);
    p.b = sideOf(swap ? a : b);
    queue(kind == PairKind::Trigger ? PhysicsEvent::Type::TriggerEnter : PhysicsEvent::Type::CollisionEnter,
          p);
  }
  // The first report of a step drops the contact left from an earlier one; otherwise an old,
  // stronger impulse would win the comparison below.
  if (p.seenStep != step_) p.contact.reset();
  p.seenStep = step_;
  if (contactOnA) {
    Contact c = *contactOnA;
    if (swap) {
      c.normal = -c.normal;
      c.relativeVelocity = -c.relativeVelocity;
    }
    // Keep the strongest point of the step.
    if (!p.contact || c.impulse >= p.contact->impulse) p.contact = c;
  }
}

bool ContactTracker::stillTouching(const ColliderProxy& a, const ColliderProxy& b, PairKind kind) {
  if (a.serial == b.serial) return true;
  auto it = pairs_.find(keyOf(a.serial, b.serial, kind));
  if (it == pairs_.end()) return false;
  if (it->second.seenStep != step_) it->second.contact.reset();
  it->second.seenStep = step_;
  return true;
}

void ContactTracker::queue(PhysicsEvent::Type type, const Pair& p) { events_.push_back({type, p.a, p.b}); }

void ContactTracker::endStep() {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.seenStep == step_) {
      ++it;
      continue;
    }
    queue(it->first.kind == PairKind::Trigger ? PhysicsEvent::Type::TriggerExit
                                              : PhysicsEvent::Type::CollisionExit,
          it->second);
    // The exit event is queued first because erasing destroys the pair it copies from.
    it = pairs_.erase(it);
  }
}

// Ends the pairs even if they were seen this step, with no wait for endStep().
void ContactTracker::colliderRemoved(uint64_t serial) {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->first.a != serial && it->first.b != serial) {
      ++it;
      continue;
    }
    queue(it->first.kind == PairKind::Trigger ? PhysicsEvent::Type::TriggerExit
                                              : PhysicsEvent::Type::CollisionExit,
          it->second);
    it = pairs_.erase(it);
  }
}

// Forgets pairs without exit events and drops undelivered ones.
void ContactTracker::clear() {
  pairs_.clear();
  events_.clear();
}

std::vector<PhysicsEvent> ContactTracker::takeEvents() {
  std::vector<PhysicsEvent> out;
  // Leaves the queue empty, so events raised by handlers during delivery collect for the next
  // call.
  out.swap(events_);
  return out;
}

bool ContactTracker::sideIs(const PairSide& s, const GameObject& obj) {
  return s.object.get() == &obj || s.bodyObject.get() == &obj;
}

std::optional<Contact> ContactTracker::lastContact(const GameObject& self, const GameObject& other) const {
  for (const auto& [key, p] : pairs_) {
    if (key.kind != PairKind::Collision || !p.contact || p.seenStep != step_) continue;
    if (sideIs(p.a, self) && sideIs(p.b, other)) return p.contact;
    if (sideIs(p.b, self) && sideIs(p.a, other)) {
      Contact c = *p.contact;
      c.normal = -c.normal;
      c.relativeVelocity = -c.relativeVelocity;
      return c;
    }
  }
  return std::nullopt;
}

namespace {

using Hook = void (Component::*)(GameObject&);

Hook hookFor(PhysicsEvent::Type t) {
  switch (t) {
    case PhysicsEvent::Type::TriggerEnter: return &Component::onTriggerEnter;
    case PhysicsEvent::Type::TriggerExit: return &Component::onTriggerExit;
    case PhysicsEvent::Type::CollisionEnter: return &Component::onCollisionEnter;
    case PhysicsEvent::Type::CollisionExit: return &Component::onCollisionExit;
  }
  return &Component::onTriggerEnter;
}

void deliverTo(GameObject* receiver, GameObject& other, Hook hook) {
  if (!receiver || receiver->isDestroyed() || !receiver->activeInHierarchy()) return;
  // A copy: handlers may add or destroy components while we walk.
  std::vector<std::shared_ptr<Component>> comps = receiver->components();
  // The copy also keeps each component alive, and the destroyed check comes right before each
  // call, so one destroyed by an earlier handler is skipped.
  for (auto& c : comps)
    if (!c->isDestroyed()) ((*c).*hook)(other);
}

// Handlers receive the other collider's object, not its body's; if that object is gone, this side
// hears nothing.
void deliverSide(const PairSide& self, const PairSide& other, Hook hook) {
  GameObject* otherObj = other.object.get();
  if (!otherObj) return;
  deliverTo(self.object.get(), *otherObj, hook);
  if (self.bodyObject.get() != self.object.get()) deliverTo(self.bodyObject.get(), *otherObj, hook);
}

}  // namespace

void ContactTracker::deliver(const std::vector<PhysicsEvent>& events) {
  for (const auto& e : events) {
    Hook hook = hookFor(e.type);
    deliverSide(e.a, e.b, hook);
    deliverSide(e.b, e.a, hook);
  }
}

}  // namespace eng::detail
