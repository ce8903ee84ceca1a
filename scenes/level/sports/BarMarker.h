#pragma once
// The moving marker of a power bar: every frame, after the game has moved the bar,
// it puts its object across the bar at the bar's value (0 at the bottom, 1 at the
// top), so a player can see where the bar is and time the kick or the throw.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Scrollbar;
}

namespace scenes::level {

class BarMarker : public eng::Component {
 public:
  eng::Ref<eng::Scrollbar> bar;

  void lateUpdate() override;
};

}  // namespace scenes::level
