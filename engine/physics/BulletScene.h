#pragma once
// The Bullet side of a PhysicsWorld: the Bullet world, a proxy per registered
// component, and the fixed-step pipeline (push code moves, apply forces and wheels,
// step, read back, gather contacts). Components are built lazily, at the next step or
// query, from their current settings. Internal to engine/physics.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BulletProxies.h"
#include "engine/physics/CollisionRules.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/ProxyBuilder.h"

namespace eng {
class Log;
class Rigidbody;
class WheelCollider;
}  // namespace eng

namespace eng::detail {

class BulletScene {
 public:
  explicit BulletScene(Scene& scene);
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;
  ~BulletScene();

  Scene& scene() const { return *scene_; }
  Log& log() const;
  btDiscreteDynamicsWorld& world() { return *world_; }
  const CollisionRules& rules() const { return rules_; }
  CollisionRules& rules() { return rules_; }
  Vec3 gravity() const { return gravity_; }
  void setGravity(Vec3 g);
  // Re-applies the pair rules to every object (after the layer matrix changed).
  void refilterAll();
  uint64_t stepCount() const { return steps_; }

  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void addBody(Rigidbody& rb);
  void removeBody(Rigidbody& rb);
  void addWheel(WheelCollider& w);
  void removeWheel(WheelCollider& w);
  // Registers switched-on physics components already in the scene (objects that
  // survived a scene load arrive registered nowhere).
  void adoptExisting();

  // Brings the Bullet side up to date with the components and transforms.
  void sync();
  // Brings one collider up to date (a character controller before it moves).
  void refreshCollider(ColliderProxy& p);
  void step(float dt);
  void deliverPending();
  std::optional<Contact> lastContact(const GameObject& self, const GameObject& other) const {
    return contacts_.lastContact(self, other);
  }

  // The collider a Bullet hit stands for; `childIndex` picks a compound's part.
  static ColliderProxy* colliderAt(const ObjectLink& link, int childIndex);
  // Moves a character controller's capsule to a world centre.
  void placeCharacter(ColliderProxy& p, Vec3 centre) { builder_->placeCharacter(p, centre); }

 private:
  void resolveWheels();
  BodyProxy* findBodyFor(const GameObject& obj) const;
  void checkCollider(ColliderProxy& p);
  void checkBody(BodyProxy& b);
  void applyForces(BodyProxy& b, float dt);
  void readBack(BodyProxy& b);
  void gatherContacts();

  Scene* scene_;
  Vec3 gravity_{0, -9.81f, 0};
  CollisionRules rules_;
  ContactTracker contacts_;

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  std::vector<std::unique_ptr<ColliderProxy>> colliders_;
  std::vector<ColliderProxy*> rebuilds_;  // sync's scratch list
  std::vector<std::unique_ptr<BodyProxy>> bodies_;
  std::vector<WheelCollider*> wheels_;
  std::unique_ptr<ProxyBuilder> builder_;
  bool wheelsDirty_ = true;
  uint64_t nextSerial_ = 1;
  uint64_t steps_ = 0;
};

}  // namespace eng::detail
