#pragma once
// Base of the 2D colliders. Without a Rigidbody2D on its object or a parent the
// collider is static and follows its transform when code moves it; otherwise it
// moves with that body. Settings are plain fields read at the next step or query.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Rigidbody2D;

namespace detail {
class Box2DScene;
struct Collider2DProxy;
}  // namespace detail

// Friction and bounciness (0 none, 1 full). Box2D mixes friction as the geometric
// mean and bounciness as the larger of the two.
struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0.0f;
  bool operator==(const PhysicsMaterial2D&) const = default;
};

struct Collider2DShape {
  enum class Kind { Circle, Box };
  Kind kind = Kind::Circle;
  Vec2 offset;
  float radius = 0.5f;
  Vec2 size{1, 1};
  bool operator==(const Collider2DShape&) const = default;
};

class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vec2 offset;
  // Assign a default-constructed material to go back to the engine's default.
  PhysicsMaterial2D material;

  Rigidbody2D* attachedRigidbody() const;
  // The point (world X/Y) is inside this collider.
  bool overlapPoint(Vec2 point) const;

  virtual Collider2DShape shape() const = 0;

  void onEnable() override;
  void onDisable() override;
  // A survivor of a scene load joins the new scene's world.
  void onAdopted() override { onEnable(); }

 private:
  friend class detail::Box2DScene;
  detail::Box2DScene* world_ = nullptr;
  detail::Collider2DProxy* proxy_ = nullptr;
};

}  // namespace eng
