#pragma once
// The small car kit behind the vehicle controls (RccCanvas): while the pupil sits in
// the car it turns the held "CarGas", "CarBrake", "CarLeft" and "CarRight" buttons
// (or the arrow keys) into motor torque on the rear wheels, brakes on all four and
// steering on the front ones.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class WheelCollider;
}

namespace game {

class CarDriver : public eng::Component {
 public:
  static constexpr const char* kGas = "CarGas";
  static constexpr const char* kBrake = "CarBrake";
  static constexpr const char* kLeft = "CarLeft";
  static constexpr const char* kRight = "CarRight";

  std::vector<eng::Ref<eng::WheelCollider>> frontWheels, rearWheels;
  float motorTorque = 900;
  float brakeTorque = 2500;
  float maxSteer = 30;
  bool driving = false;

  void fixedUpdate() override;
  // Drive input (-1..1 each), applied to the wheels.
  void drive(float throttle, float steer);
};

}  // namespace game
