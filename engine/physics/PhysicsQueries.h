#pragma once
// Ray, overlap and sweep queries against a Bullet scene, reported as engine types.
// Internal to engine/physics.

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/BulletProxies.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng::detail {

class BulletScene;

struct QueryFilter {
  uint32_t layerMask = kAllLayers;
  bool hitTriggers = true;
};

// A sweep or ray hit against solid geometry, for the controllers.
struct SolidHit {
  float fraction = 1;  // of the cast length
  Vec3 point;
  Vec3 normal;  // unit, facing back toward the caster
  const btCollisionObject* object = nullptr;
  int childIndex = -1;
};

// Decides whether a solid object may stop a character or a wheel.
using SolidFilter = std::function<bool(const ObjectLink&)>;

class PhysicsQueries {
 public:
  static std::optional<RaycastHit> raycast(BulletScene& s, Vec3 origin, Vec3 dir, float maxDistance,
                                           QueryFilter f);
  static std::vector<RaycastHit> raycastAll(BulletScene& s, Vec3 origin, Vec3 dir, float maxDistance,
                                            QueryFilter f);
  static std::vector<Collider*> overlapSphere(BulletScene& s, Vec3 centre, float radius, QueryFilter f);

  // First solid hit of a ray; triggers never count.
  static std::optional<SolidHit> solidRay(BulletScene& s, Vec3 from, Vec3 to, const SolidFilter& accept);
  // First solid hit of a convex shape moved from one pose to another.
  static std::optional<SolidHit> sweep(BulletScene& s, const btConvexShape& shape, Vec3 from, Vec3 to,
                                       const SolidFilter& accept);
  // How far and which way to push the shape at `at` out of solid geometry (zero when
  // clear): the sum of the penetrations found.
  static Vec3 penetration(BulletScene& s, btCollisionShape& shape, Vec3 at, const SolidFilter& accept);
};

}  // namespace eng::detail
