#pragma once
// Builds a ridable bicycle from primitive shapes: the body "rigid_bike" (frame tubes,
// fork and handlebar, saddle, chain ring) on the wheel colliders "coll_front_wheel"
// and "coll_rear_wheel" (each with its visible wheel: tyre, rim, spokes), the crank
// "bicycle_pedals" with two pedals, and the rider "char_anim" in the pupil's colours
// with the bone paths the ragdoll copies. The ragdoll template "char_ragDoll" is
// registered on the scene once. A later pass may swap the shapes for models: keep the
// node names.

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Color.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace game {
class ScondBike;
}

namespace scenes::level {

class BikeRig {
 public:
  struct Look {
    eng::Color frame{0.1f, 0.45f, 0.95f, 1};
    eng::Color shirt{0.2f, 0.4f, 0.85f, 1};
    eng::Color skin{0.96f, 0.8f, 0.66f, 1};
    eng::Color trousers{0.18f, 0.2f, 0.35f, 1};
  };
  struct Parts {
    eng::GameObject* bike = nullptr;   // "rigid_bike"
    eng::GameObject* rider = nullptr;  // "char_anim"
    eng::GameObject* crank = nullptr;  // "bicycle_pedals"
    game::ScondBike* physics = nullptr;
  };
  static constexpr float kWheelRadius = 0.32f;
  static constexpr float kAxleHeight = 0.25f;  // where the body rests above the ground

  // The whole rideable bike under `parent` at `at` facing `yawDegrees`.
  static Parts build(eng::Scene& scene, eng::GameObject* parent, eng::Vec3 at, float yawDegrees,
                     const Look& look);
  // A bike with a rider that only looks the part (the computer rider, ride-out models).
  static eng::GameObject* model(eng::Scene& scene, eng::GameObject* parent, const std::string& name,
                                eng::Vec3 at, float yawDegrees, const Look& look);
  // The rider's bones and shapes under `root` (seated pose).
  static eng::GameObject* riderBody(eng::Scene& scene, eng::GameObject* parent, const std::string& name,
                                    const Look& look);
  static void registerRagdoll(eng::Scene& scene, const Look& look);
};

}  // namespace scenes::level
