#pragma once
// The bicycle kit's sense of balance, on the bike body: every fixed step while the
// bike is ridden (not crashed, no stunt running) a torque about its own forward axis
// pulls its roll back toward upright and damps the rocking, as a rider's balance
// does. Two in-line ray wheels give a body almost no roll stiffness of their own, so
// without it the crank's sway of the centre of mass rocks the bike from side to side.

#include "engine/core/Component.h"

namespace game {

class BikeBalance : public eng::Component {
 public:
  float stiffness = 2500;  // N·m per radian of roll
  float damping = 90;      // N·m per radian per second

  // The righting torque about the forward axis for a roll (radians, right side down
  // positive) and the spin about that axis (radians per second).
  float torqueFor(float roll, float spin) const { return stiffness * roll - damping * spin; }

  void fixedUpdate() override;
};

}  // namespace game
