#pragma once
// The minimap kit's controller: the map centres on the followed placement, road
// ahead (the followed object's heading) up, and shows a dot for each marked thing
// whose marker object is active, at its place relative to the followed one; things
// beyond the map's edge sit on the edge, so the map still points to them.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

namespace game {

class MiniMap : public eng::Component {
 public:
  struct Mark {
    eng::Ref<eng::GameObject> marker;  // shown while this is active
    eng::Ref<eng::GameObject> dot;     // the dot on the map (a UI element under `map`)
  };

  eng::Ref<eng::GameObject> followed;
  eng::Ref<eng::GameObject> map;  // the map panel, its centre the followed place
  std::vector<Mark> marks;
  float unitsPerMetre = 1.2f;
  float radius = 80;  // of the map, in its units

  static void setMarker(eng::GameObject* marker, bool on);
  // The child "MapMarker" of a vehicle or bay, or null.
  static eng::GameObject* markerOf(eng::GameObject* owner);
  // Where a thing `offset` metres away (x right, z ahead, in the followed object's
  // frame) appears on the map: up is ahead, clamped to the map's radius.
  eng::Vec2 mapPoint(eng::Vec3 offset) const;

  void lateUpdate() override;
};

}  // namespace game
