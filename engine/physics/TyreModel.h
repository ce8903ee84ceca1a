#pragma once
// The tyre of a ray-cast wheel for one fixed step: drive and brake forces along the
// ground, grip across it, both limited by the load and the friction curves, and the
// wheel's spin. Pure arithmetic, so it is tested on its own.
//
// Stability comes from never asking the tyre for more than would stop the slip in
// this step: braking and sideways grip are capped at the force that cancels the
// contact's velocity, given the mass the body presents at the contact in that
// direction (turning included) shared among the wheels on the ground.

#include "engine/physics/WheelCollider.h"

namespace eng::detail {

struct TyreInput {
  float motorTorque = 0;
  float brakeTorque = 0;
  float radius = 0.5f;
  float wheelInertia = 2.5f;  // kg·m²
  float dampingRate = 0.25f;
  float load = 0;          // suspension force, N
  float forwardSpeed = 0;  // contact velocity along the rolling direction, m/s
  float sideSpeed = 0;     // contact velocity across it
  float forwardMass = 0;   // effective body mass at the contact along the ground, per wheel
  float sideMass = 0;      // the same across it
  float dt = 0.02f;
  float spin = 0;  // wheel angular velocity before the step, rad/s
  WheelFrictionCurve forward;
  WheelFrictionCurve sideways;
};

struct TyreOutput {
  float forwardForce = 0;
  float sideForce = 0;
  float spin = 0;
  float forwardSlip = 0;
  float sidewaysSlip = 0;
};

class TyreModel {
 public:
  // Grip multiple of the load at `slip` (absolute value used).
  static float curve(const WheelFrictionCurve& c, float slip);
  static TyreOutput grounded(const TyreInput& in);
  // A wheel in the air: torques only change its spin.
  static float airborneSpin(const TyreInput& in);
};

}  // namespace eng::detail
