#pragma once
// The Box2D side of a Physics2DWorld: the Box2D world, a record per registered 2D
// component, the fixed step and contact events. Internal to engine/physics.

#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/ChainStamp.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"

namespace eng {
class Log;
class Rigidbody2D;
}  // namespace eng

namespace eng::detail {

struct Body2DProxy;

struct Collider2DProxy {
  Collider2D* collider = nullptr;
  uint64_t serial = 0;
  Body2DProxy* body = nullptr;
  bool bodyResolved = false;
  b2Body* ownBody = nullptr;  // the static body of a collider without a Rigidbody2D
  b2Fixture* fixture = nullptr;
  bool needsRebuild = true;
  Collider2DShape builtShape;
  Vec3 builtScale;
  ChainStamp stamp;       // full chain
  ChainStamp localStamp;  // below the body's object
  bool warned = false;
};

struct Body2DProxy {
  Rigidbody2D* rb = nullptr;
  b2Body* body = nullptr;
  std::vector<Collider2DProxy*> colliders;
  bool needsMass = true;
  float builtMass = -1;
  ChainStamp stamp;
  float angle = 0;  // radians, as last written to the transform
  std::optional<b2Vec2> restoreVelocity;
  std::optional<float> restoreSpin;
  bool warnedMass = false;
};

class Box2DScene : public b2ContactListener {
 public:
  explicit Box2DScene(Scene& scene);
  Box2DScene(const Box2DScene&) = delete;
  Box2DScene& operator=(const Box2DScene&) = delete;
  ~Box2DScene() override;

  Log& log() const;
  Vec2 gravity() const;
  void setGravity(Vec2 g);
  uint64_t stepCount() const { return steps_; }

  void addCollider(Collider2D& c);
  void removeCollider(Collider2D& c);
  void addBody(Rigidbody2D& rb);
  void removeBody(Rigidbody2D& rb);
  void adoptExisting();

  void sync();
  void step(float dt);
  void deliverPending();
  Collider2D* overlapPoint(Vec2 point, uint32_t layerMask);

  // b2ContactListener: Box2D reports touching fixture pairs as they start and end.
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

 private:
  struct Pair {
    int touching = 0;
    bool endPending = false;
    bool trigger = false;
    PairSide a, b;
  };
  using Key = std::pair<uint64_t, uint64_t>;

  Body2DProxy* findBodyFor(const GameObject& obj) const;
  void checkBody(Body2DProxy& b);
  void checkCollider(Collider2DProxy& p);
  void rebuildCollider(Collider2DProxy& p);
  void dropFixture(Collider2DProxy& p);
  void applyMass(Body2DProxy& b);
  void applyMaterial(Collider2DProxy& p);
  void wakeAround(b2Body& body);
  void beforeStep(Body2DProxy& b, float dt);
  void afterStep(Body2DProxy& b);
  void settleEndedPairs();
  PairSide sideOf(const Collider2DProxy& p) const;

  Scene* scene_;
  std::unique_ptr<b2World> world_;
  std::vector<std::unique_ptr<Collider2DProxy>> colliders_;
  std::vector<std::unique_ptr<Body2DProxy>> bodies_;
  std::map<Key, Pair> pairs_;
  std::vector<PhysicsEvent> events_;
  uint64_t nextSerial_ = 1;
  uint64_t steps_ = 0;
};

}  // namespace eng::detail
