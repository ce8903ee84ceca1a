#include "vehicles/MiniMap.h"

#include "engine/core/GameObject.h"

namespace game {

void MiniMap::setMarker(eng::GameObject* marker, bool on) {
  if (marker) marker->setActive(on);
}

eng::GameObject* MiniMap::markerOf(eng::GameObject* owner) { return owner ? owner->findChild("MapMarker") : nullptr; }

}  // namespace game
