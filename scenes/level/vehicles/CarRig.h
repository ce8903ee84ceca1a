#pragma once
// Builds a small car from primitive shapes on four wheel colliders: body, cabin with
// windows, lights, bumpers and wheels, with the car kit's driver, its trigger
// reactions (CarControl, Manager) and a minimap marker ("MapMarker") floating above
// it. Tagged "Vehicle" so the pupil can get in. Keep the node names if the shapes
// are swapped for a model.

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Color.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace scenes::level {

class CarRig {
 public:
  static eng::GameObject* build(eng::Scene& scene, eng::GameObject* parent, const std::string& name,
                                eng::Vec3 at, float yawDegrees, eng::Color paint, eng::GameObject* director);
  // A floating marker above `owner` (hidden unless `shown`), as the minimap kit marks things.
  static eng::GameObject* marker(eng::Scene& scene, eng::GameObject* owner, eng::Color colour, float height,
                                 bool shown);
};

}  // namespace scenes::level
