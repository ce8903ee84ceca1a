#pragma once
// Connects the shoot-out's four on-screen aim buttons (virtual buttons of the
// touch-controls kit) to the aim marker: while a button is held the matching
// direction of FootBallHitPoint is on, and it is off as soon as it is let go. Lives
// on the football controls panel; hiding the panel lets every direction go.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {
class FootBallHitPoint;
}

namespace scenes::level {

class AimButtons : public eng::Component {
 public:
  static constexpr const char* kLeft = "AimLeft";
  static constexpr const char* kRight = "AimRight";
  static constexpr const char* kUp = "AimUp";
  static constexpr const char* kDown = "AimDown";

  eng::Ref<game::FootBallHitPoint> hitPoint;

  void update() override;
  void onDisable() override;
};

}  // namespace scenes::level
