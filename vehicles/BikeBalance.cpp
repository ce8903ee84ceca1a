#include "vehicles/BikeBalance.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/ScondBike.h"

namespace game {

void BikeBalance::fixedUpdate() {
  auto* bike = getComponent<ScondBike>();
  auto* rb = getComponent<eng::Rigidbody>();
  if (!bike || !rb || bike->crashed || bike->stuntRunning()) return;
  const eng::Vec3 forward = transform().forward();
  const eng::Vec3 right = transform().right();
  // Roll: how far the bike's right axis dips below the horizontal, positive leaning right.
  const float roll = std::asin(std::clamp(-right.y, -1.0f, 1.0f));
  rb->addTorque(forward * torqueFor(roll, eng::dot(rb->angularVelocity(), forward)));
}

}  // namespace game
