#pragma once
// A ray-cast wheel on a child object of a Rigidbody (or on the body's object). Each
// fixed step it casts its suspension ray along the object's down axis, pushes the
// body up with a spring and damper, and applies tyre forces at the contact: drive
// from motorTorque, braking from brakeTorque, and sideways grip against slip, all
// limited by friction and the load on the wheel. It is not a collider of its own:
// rays and triggers do not see it.
//
// Suspension: the wheel centre hangs from `center` (object space) down to
// `suspensionDistance` below it. targetPosition 0 is the spring's rest at full
// extension, 1 at full compression. Positive steerAngle turns toward +X (right).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Collider;
class Rigidbody;

namespace detail {
class BulletScene;
class WheelSimulator;
}  // namespace detail

struct JointSpring {
  float spring = 35000.0f;      // N per metre
  float damper = 4500.0f;       // N per metre per second
  float targetPosition = 0.5f;  // 0..1 of the suspension travel
};

// Grip against slip: rises linearly to extremumValue at extremumSlip, then falls
// to asymptoteValue at asymptoteSlip and stays there; times stiffness. Values are
// multiples of the wheel's load.
struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1.0f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.0f;
};

struct WheelHit {
  Vec3 point;       // contact on the ground
  Vec3 normal;      // ground normal
  Vec3 forwardDir;  // rolling direction along the ground
  Vec3 sidewaysDir;
  float force = 0;               // suspension force, N
  float forwardSlip = 0;         // (wheel surface speed - ground speed) / max(|ground speed|, 1)
  float sidewaysSlip = 0;        // slip angle, radians, positive when sliding toward +side
  Collider* collider = nullptr;  // valid this frame only
};

class WheelCollider final : public Component {
 public:
  float radius = 0.5f;
  float suspensionDistance = 0.3f;
  Vec3 center;
  JointSpring suspensionSpring;
  // Where suspension and tyre forces act: this far above the base of the wheel.
  float forceAppPointDistance = 0.0f;
  float mass = 20.0f;              // of the wheel, for its spin
  float wheelDampingRate = 0.25f;  // slows a free-spinning wheel, N·m per rad/s
  WheelFrictionCurve forwardFriction;
  WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
  float motorTorque = 0;  // N·m, positive drives forward
  float brakeTorque = 0;  // N·m, at least 0
  float steerAngle = 0;   // degrees about the wheel object's up axis

  Rigidbody* attachedRigidbody() const;
  bool isGrounded() const { return grounded_; }
  // False when in the air.
  bool getGroundHit(WheelHit& hit) const;
  // Wheel centre and rotation (steer and spin) for placing the wheel's visual.
  void getWorldPose(Vec3& position, Quat& rotation) const;
  // Revolutions per minute, positive rolling forward.
  float rpm() const { return angularVelocity_ * 60.0f / (2.0f * kPi); }
  // Suspension travel used, metres (0 at full extension).
  float compression() const { return compression_; }

  void onEnable() override;
  void onDisable() override;
  // A survivor of a scene load joins the new scene's world.
  void onAdopted() override { onEnable(); }

 private:
  friend class detail::BulletScene;
  friend class detail::WheelSimulator;

  detail::BulletScene* world_ = nullptr;
  bool grounded_ = false;
  WheelHit hit_;
  float compression_ = 0;
  float angularVelocity_ = 0;  // rad/s
  float spinAngle_ = 0;        // degrees, for the visual
  bool warnedNoBody_ = false;
};

}  // namespace eng
