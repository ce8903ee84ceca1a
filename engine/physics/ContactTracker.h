#pragma once
// Keeps the set of touching collider pairs across fixed steps and turns its changes
// into enter/exit events: each step reports what touched (Bullet may report a pair
// several times; it counts once), and pairs not reported again end. A collider that
// leaves the scene ends its pairs at once. Events wait in a queue until delivered,
// after the step, to every component of the objects on both sides.
// Internal to engine/physics.

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng::detail {

struct ColliderProxy;

enum class PairKind : uint8_t { Trigger, Collision };

// One side of a pair: its collider's object, and the body's object it moves with.
struct PairSide {
  uint64_t serial = 0;
  Ref<GameObject> object;
  Ref<GameObject> bodyObject;
};

struct PhysicsEvent {
  enum class Type : uint8_t { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
  Type type;
  PairSide a, b;
};

class ContactTracker {
 public:
  void beginStep() { ++step_; }
  // `contactOnA` is the contact seen from a's side (solid pairs only).
  void touch(const ColliderProxy& a, const ColliderProxy& b, PairKind kind,
             const Contact* contactOnA = nullptr);
  // Marks an already touching pair as touching this step too; false for a new pair,
  // which touch() must then start (so new pairs can be started in a chosen order).
  bool stillTouching(const ColliderProxy& a, const ColliderProxy& b, PairKind kind);
  // Ends pairs not touched this step.
  void endStep();
  void colliderRemoved(uint64_t serial);
  void clear();

  bool hasEvents() const { return !events_.empty(); }
  std::vector<PhysicsEvent> takeEvents();
  std::optional<Contact> lastContact(const GameObject& self, const GameObject& other) const;

  // Calls the matching hook on every component of the receiving objects.
  static void deliver(const std::vector<PhysicsEvent>& events);

 private:
  struct Key {
    uint64_t a, b;
    PairKind kind;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<uint64_t>()(k.a * 0x9E3779B97F4A7C15ull ^ (k.b << 1) ^ uint64_t(k.kind));
    }
  };
  struct Pair {
    PairSide a, b;
    uint64_t seenStep = 0;
    std::optional<Contact> contact;  // seen from a
  };
  static Key keyOf(uint64_t a, uint64_t b, PairKind kind) {
    return a < b ? Key{a, b, kind} : Key{b, a, kind};
  }
  static PairSide sideOf(const ColliderProxy& c);
  void queue(PhysicsEvent::Type type, const Pair& p);
  static bool sideIs(const PairSide& s, const GameObject& obj);

  uint64_t step_ = 0;
  std::unordered_map<Key, Pair, KeyHash> pairs_;
  std::vector<PhysicsEvent> events_;
};

}  // namespace eng::detail
