#include "engine/physics/TyreModel.h"

#include <algorithm>
#include <cmath>

namespace eng::detail {

float TyreModel::curve(const WheelFrictionCurve& c, float slip) {
  float s = std::fabs(slip);
  float value;
  if (c.extremumSlip <= 0 || s >= c.asymptoteSlip) {
    value = s >= c.asymptoteSlip ? c.asymptoteValue : c.extremumValue;
  } else if (s <= c.extremumSlip) {
    value = c.extremumValue * s / c.extremumSlip;
  } else {
    float t = (s - c.extremumSlip) / std::max(1e-6f, c.asymptoteSlip - c.extremumSlip);
    value = c.extremumValue + (c.asymptoteValue - c.extremumValue) * t;
  }
  return std::max(0.0f, value * c.stiffness);
}

namespace {

float sign(float v) { return v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f; }

// Spin slowed by brake torque and damping, never reversed by them.
float resistedSpin(float spin, float brakeTorque, float damping, float inertia, float dt) {
  float resist = (std::max(0.0f, brakeTorque) + std::max(0.0f, damping) * std::fabs(spin)) * dt / inertia;
  return std::fabs(spin) <= resist ? 0.0f : spin - sign(spin) * resist;
}

}  // namespace

TyreOutput TyreModel::grounded(const TyreInput& in) {
  TyreOutput out;
  const float r = std::max(1e-3f, in.radius);
  const float inertia = std::max(1e-4f, in.wheelInertia);
  const float load = std::max(0.0f, in.load);
  const float dt = std::max(1e-5f, in.dt);
  const float v = in.forwardSpeed;

  // Along the ground: the motor drives; the brake resists whatever would move the
  // contact (the drive and the current motion), up to its torque.
  float drive = in.motorTorque / r;
  float stopping = std::max(0.0f, in.forwardMass) * v / dt;
  float brakeLimit = std::max(0.0f, in.brakeTorque) / r;
  float brake = std::clamp(-(drive + stopping), -brakeLimit, brakeLimit);
  float wanted = drive + brake;

  // Across: cancel the sideways slide, as far as the curve's grip at this slip allows.
  float slipAngle = std::atan2(in.sideSpeed, std::max(std::fabs(v), 0.5f));
  float sideGrip = load * curve(in.sideways, slipAngle);
  float side = std::clamp(-std::max(0.0f, in.sideMass) * in.sideSpeed / dt, -sideGrip, sideGrip);

  // Both share one friction ellipse sized by the curves' peaks.
  float peakForward = load * in.forward.extremumValue * std::max(0.0f, in.forward.stiffness);
  float peakSide = load * in.sideways.extremumValue * std::max(0.0f, in.sideways.stiffness);
  float fx = peakForward > 0 ? wanted / peakForward : (wanted != 0 ? 1e9f : 0.0f);
  float fy = peakSide > 0 ? side / peakSide : 0.0f;
  float use = std::sqrt(fx * fx + fy * fy);
  float forward = wanted, sideways = side;
  if (use > 1) {
    forward = peakForward > 0 ? wanted / use : 0.0f;
    sideways = side / use;
  }
  out.forwardForce = forward;
  out.sideForce = sideways;

  // Spin: a gripping wheel rolls with the ground; a driven wheel the ground cannot
  // hold spins up, and a brake the ground cannot hold locks the wheel.
  float rolling = v / r;
  bool driveLimited = std::fabs(wanted - forward) > 1e-3f && std::fabs(drive) > std::fabs(brake);
  bool brakeLimited = std::fabs(wanted - forward) > 1e-3f && !driveLimited;
  if (driveLimited) {
    float spin = std::max(std::fabs(in.spin), std::fabs(rolling)) * sign(drive);
    spin += (in.motorTorque - forward * r) / inertia * dt;
    out.spin = resistedSpin(spin, in.brakeTorque, in.dampingRate, inertia, dt);
  } else if (brakeLimited) {
    out.spin = resistedSpin(in.spin, in.brakeTorque, 0, inertia, dt);
    if (sign(out.spin) != sign(rolling)) out.spin = 0;
  } else {
    out.spin = rolling;
  }
  out.forwardSlip = (out.spin * r - v) / std::max(std::fabs(v), 1.0f);
  out.sidewaysSlip = slipAngle;
  return out;
}

float TyreModel::airborneSpin(const TyreInput& in) {
  float inertia = std::max(1e-4f, in.wheelInertia);
  float spin = in.spin + in.motorTorque / inertia * in.dt;
  return resistedSpin(spin, in.brakeTorque, in.dampingRate, inertia, in.dt);
}

}  // namespace eng::detail
