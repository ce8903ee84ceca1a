#pragma once
// Base of the 3D colliders. A collider takes part in physics while it is enabled and
// its object is switched on. Without a Rigidbody on its object or a parent it is
// static: it does not move by itself but follows its transform when code moves it.
// Under a Rigidbody it moves with that body: solid colliders (on the body's object or
// its children) form the body's compound shape; triggers and non-convex meshes ride
// along as separate volumes. The object's layer (GameObject::layer()) filters it.
//
// Settings are plain fields, read at the next fixed step or query; changing one
// rebuilds only this collider.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

namespace detail {
class BulletScene;
struct ColliderProxy;
}  // namespace detail

// A collider's shape in its object's local space, before the transform's scale.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  Vec3 center;
  Vec3 size{1, 1, 1};   // box: full extents
  float radius = 0.5f;  // sphere, capsule
  float height = 2.0f;  // capsule: total, caps included
  int axis = 1;         // capsule: 0 X, 1 Y, 2 Z
  uint64_t meshVersion = 0;
  bool convex = false;  // mesh: use the convex hull of the vertices
  bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
 public:
  // Reports overlaps as trigger events instead of blocking.
  bool isTrigger = false;
  PhysicsMaterial material;

  // The switched-on Rigidbody this collider moves with (on its object or the nearest
  // parent that has one), or null for a static collider.
  Rigidbody* attachedRigidbody() const;

  virtual ColliderShape shape() const = 0;

  void onEnable() override;
  void onDisable() override;
  // A survivor of a scene load joins the new scene's world.
  void onAdopted() override { onEnable(); }

 protected:
  // The physics scene this collider is registered with, and its record there.
  detail::BulletScene* physicsScene() const { return world_; }
  detail::ColliderProxy* proxy() const { return proxy_; }

 private:
  friend class detail::BulletScene;
  detail::BulletScene* world_ = nullptr;
  detail::ColliderProxy* proxy_ = nullptr;
};

}  // namespace eng
