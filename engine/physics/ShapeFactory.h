#pragma once
// Builds Bullet shapes from collider descriptions, and the mass properties of a
// compound of them. Internal to engine/physics.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"

namespace eng {
class MeshCollider;
}

namespace eng::detail {

struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;  // null when nothing valid could be built
  std::unique_ptr<btTriangleMesh> mesh;
  Vec3 offset;  // centre scaled into object space
  float volume = 0;
  std::string problem;  // what was wrong with the description, for one log line
};

// A solid part of a compound, in the body's object frame.
struct MassPart {
  const btCollisionShape* shape;
  Pose pose;
  float volume;
};

struct MassProperties {
  Vec3 centerOfMass;
  Vec3 inertia;  // diagonal in the object frame
};

class ShapeFactory {
 public:
  // `mesh` supplies vertices for mesh shapes; `hull` builds a mesh as its convex hull.
  static BuiltShape build(const ColliderShape& desc, const MeshCollider* mesh, Vec3 scale, bool hull);
  // Uniform density over the parts' volumes; a body without parts gets the inertia of
  // a solid half-metre sphere of its mass.
  static MassProperties massProperties(const std::vector<MassPart>& parts, float mass);
  // Radius of a sphere inside the shape's bounds, for continuous collision.
  static float innerRadius(const btCollisionShape& shape);
};

}  // namespace eng::detail
