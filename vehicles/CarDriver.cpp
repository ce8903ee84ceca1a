/*
 * Reads the held buttons or axes in each physics step, reduces them to one throttle and one steer
 * value, and writes these to the wheels.
 */
#include "vehicles/CarDriver.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/WheelCollider.h"

namespace game {

void CarDriver::drive(float throttle, float steer) {
  for (auto& w : rearWheels)
    if (w) {
      // A throttle of -0.5 gives no motor torque and, with the default 2500, a brake torque of
      // 1250.
      w->motorTorque = throttle > 0 ? motorTorque * throttle : 0;
      w->brakeTorque = throttle < 0 ? brakeTorque * -throttle : 0;
    }
  for (auto& w : frontWheels)
    if (w) {
      w->steerAngle = maxSteer * steer;
      w->brakeTorque = throttle < 0 ? brakeTorque * -throttle : 0;
    }
}

void CarDriver::fixedUpdate() {
  if (!driving) {
    // Wheels keep their last values, so they are zeroed here once driving ends.
    drive(0, 0);
    return;
  }
  const eng::Input& in = engine().service<eng::Input>();
  float throttle = in.getButton(kGas) ? 1.0f : in.getButton(kBrake) ? -1.0f : in.getAxis("Vertical");
  // Left and right held together cancel to 0, and the axis then decides.
  float steer = float(in.getButton(kRight)) - float(in.getButton(kLeft));
  if (steer == 0) steer = in.getAxis("Horizontal");
  drive(std::clamp(throttle, -1.0f, 1.0f), std::clamp(steer, -1.0f, 1.0f));
}

}  // namespace game
