#pragma once
// Makes and places the Bullet objects of the physics scene's proxies: a collision
// object for each static collider, trigger, rider or character capsule, a rigid body
// with a compound of its solid colliders for each Rigidbody. Replaced Bullet objects
// are kept until releaseRetired(), since a compound may still point at a part until
// its body is rebuilt. Internal to engine/physics.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/BulletProxies.h"
#include "engine/physics/ShapeFactory.h"

namespace eng {
class Log;
}

namespace eng::detail {

class ProxyBuilder {
 public:
  ProxyBuilder(btDiscreteDynamicsWorld& world, Log& log, const Vec3& gravity);

  // What a collider becomes given its body and settings.
  static ColliderRole roleFor(const ColliderProxy& p, const ColliderShape& s);

  // Takes the collider out of the world and out of its body's lists.
  void leaveHome(ColliderProxy& p);
  void rebuildCollider(ColliderProxy& p);
  void rebuildBody(BodyProxy& b);
  // Follows the collider's transform (a static or riding collider moved by code).
  void placeOwnObject(ColliderProxy& p);
  void placeBody(BodyProxy& b, const Pose& objectPose, bool teleport);
  void placeCharacter(ColliderProxy& p, Vec3 centre);
  void applySettings(BodyProxy& b);
  void releaseRetired() { retired_.clear(); }

 private:
  void createOwnObject(ColliderProxy& p);
  Pose ownPose(const ColliderProxy& p) const;
  void wakeAround(const btCollisionObject& o);
  std::vector<MassPart> partsOf(const BodyProxy& b, const Pose& objectPose) const;
  float validMass(BodyProxy& b);
  void makeBodyShape(BodyProxy& b, const std::vector<MassPart>& parts);
  void makeRigidBody(BodyProxy& b, float mass, const Pose& objectPose);
  template <class T>
  void retire(std::unique_ptr<T> p) {
    if (p) retired_.push_back(std::shared_ptr<void>(std::move(p)));
  }

  btDiscreteDynamicsWorld& world_;
  Log& log_;
  const Vec3& gravity_;
  std::vector<std::shared_ptr<void>> retired_;
};

}  // namespace eng::detail
