#pragma once
// A rigid body: makes its object (and the colliders on it and its children) move
// under gravity, forces and contacts. Settings are plain fields read at each fixed
// step; live state (velocities, sleep) goes through functions. Velocities are world
// space, angular ones in radians per second.
//
// Mass properties come from the solid colliders (uniform density) unless set: a
// centre of mass or inertia tensor set here is kept when colliders change later.
// The inertia tensor is the diagonal in the object's axes.
//
// A kinematic body is moved only by code and is not affected by forces or gravity:
// setting its transform puts it there, movePosition / moveRotation carry it there
// over the next step with a velocity, so it shoves dynamic bodies in the way. Setting
// the transform of a dynamic body teleports it at the next step, keeping its velocity.

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

namespace detail {
class BulletScene;
class ProxyBuilder;
struct BodyProxy;
}  // namespace detail

class Rigidbody final : public Component {
 public:
  float mass = 1.0f;                // kg, above 0
  float drag = 0.0f;                // linear damping per second: v *= 1 / (1 + drag * dt)
  float angularDrag = 0.05f;        // the same for the angular velocity
  float maxAngularVelocity = 7.0f;  // rad/s
  bool useGravity = true;
  bool isKinematic = false;
  uint32_t constraints = RigidbodyConstraints::None;
  // Kept for the renderer to smooth poses between steps; the simulation ignores it.
  bool interpolate = false;

  bool freezeRotation() const;
  void setFreezeRotation(bool on);

  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  Vec3 angularVelocity() const;
  void setAngularVelocity(Vec3 w);
  // Velocity of a world point moving with the body.
  Vec3 pointVelocity(Vec3 worldPoint) const;

  // Centre of mass in the object's local (rotated, unscaled) frame.
  Vec3 centerOfMass() const;
  void setCenterOfMass(Vec3 local);
  void resetCenterOfMass();
  Vec3 worldCenterOfMass() const;
  Vec3 inertiaTensor() const;
  void setInertiaTensor(Vec3 diagonal);
  void resetInertiaTensor();

  // Forces at the centre of mass; relative variants take local vectors.
  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);

  // Kinematic bodies move there during the next step; dynamic ones are put there.
  void movePosition(Vec3 worldPosition);
  void moveRotation(Quat worldRotation);

  bool isSleeping() const;
  void sleep();
  void wakeUp();

  void onEnable() override;
  void onDisable() override;
  // A survivor of a scene load joins the new scene's world.
  void onAdopted() override { onEnable(); }

 private:
  friend class detail::BulletScene;
  friend class detail::ProxyBuilder;

  struct Pending {
    Vec3 force, torque;  // continuous, world, for the next step
    std::optional<Vec3> movePosition;
    std::optional<Quat> moveRotation;
  };
  void addVelocityChange(Vec3 dv, Vec3 dw);
  float invMassFor(ForceMode mode) const;

  detail::BulletScene* world_ = nullptr;
  detail::BodyProxy* proxy_ = nullptr;
  // Used while the body is not in the physics scene yet.
  Vec3 velocity_, angularVelocity_;
  bool sleeping_ = false;
  std::optional<Vec3> customCenterOfMass_;
  std::optional<Vec3> customInertia_;
  uint64_t massVersion_ = 0;
  Pending pending_;
};

}  // namespace eng
