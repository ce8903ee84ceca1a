#pragma once
// The minimap kit's controller: the map centres on the followed placement, and each
// marker is an object above what it marks, shown or hidden by its active flag.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

namespace game {

class MiniMap : public eng::Component {
 public:
  eng::Ref<eng::GameObject> followed;

  static void setMarker(eng::GameObject* marker, bool on);
  // The child "MapMarker" of a vehicle or bay, or null.
  static eng::GameObject* markerOf(eng::GameObject* owner);
};

}  // namespace game
