#pragma once
// A 2D rigid body in the X/Y plane. Settings are plain fields read at each fixed
// step; live state goes through functions. Angles are degrees about Z,
// counter-clockwise; angular velocity in degrees per second. The mass is `mass`
// whatever the colliders' sizes.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

namespace detail {
class Box2DScene;
struct Body2DProxy;
}  // namespace detail

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D final : public Component {
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float mass = 1.0f;
  float gravityScale = 1.0f;
  float linearDrag = 0.0f;
  float angularDrag = 0.05f;
  bool freezeRotation = false;

  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  Vec2 position() const;
  float rotation() const;

  // Moves there during the next step (colliding on the way), then keeps the velocity
  // it had before the move.
  void movePosition(Vec2 position);
  void moveRotation(float degrees);

  void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  bool isAwake() const;
  void wakeUp();
  void sleep();

  void onEnable() override;
  void onDisable() override;
  // A survivor of a scene load joins the new scene's world.
  void onAdopted() override { onEnable(); }

 private:
  friend class detail::Box2DScene;
  detail::Box2DScene* world_ = nullptr;
  detail::Body2DProxy* proxy_ = nullptr;
  Vec2 velocity_;
  float angularVelocity_ = 0;
  struct Pending {
    Vec2 force;
    float torque = 0;
    std::optional<Vec2> movePosition;
    std::optional<float> moveRotation;
  };
  Pending pending_;
};

}  // namespace eng
