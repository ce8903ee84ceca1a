#pragma once
// A car's trigger reactions: reaching the "SuccessDestination" hides it, tells the
// goal component (carOnReachDestination) and freezes the car; a parking bay
// (tagged "Parking") freezes it 0.3 s later and reports the car's name as reached.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

namespace game {

class CarControl : public eng::Component {
 public:
  static constexpr const char* kDestination = "SuccessDestination";
  static constexpr const char* kParkingTag = "Parking";

  eng::Ref<eng::GameObject> gameManager;

  void start() override;
  void onTriggerEnter(eng::GameObject& other) override;
  void stopCar();
};

}  // namespace game
