#pragma once
// Runs the wheels of one body for a fixed step: casts each suspension ray, then
// applies the spring, damper and tyre forces to the body at the contacts.
// Internal to engine/physics.

namespace eng::detail {

class BulletScene;
struct BodyProxy;

class WheelSimulator {
 public:
  static void step(BulletScene& scene, BodyProxy& body, float dt);
};

}  // namespace eng::detail
