/*
 * Turns world positions into dot positions around the followed object. lateUpdate flattens the
 * heading, rotates a marker's offset into that frame and passes it to mapPoint for scaling and
 * clamping.
 */
#include "vehicles/MiniMap.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void MiniMap::setMarker(eng::GameObject* marker, bool on) {
  if (marker) marker->setActive(on);
}

eng::GameObject* MiniMap::markerOf(eng::GameObject* owner) {
  return owner ? owner->findChild("MapMarker") : nullptr;
}

eng::Vec2 MiniMap::mapPoint(eng::Vec3 offset) const {
  eng::Vec2 p{offset.x * unitsPerMetre, -offset.z * unitsPerMetre};  // UI y grows downward
  const float length = p.length();
  // With the default scale and radius, a thing 100 m ahead lies 120 units out and is scaled by
  // 80/120 to (0, -80).
  if (length > radius) p = p * (radius / length);
  return p;
}

void MiniMap::lateUpdate() {
  eng::GameObject* centre = followed.get();
  if (!centre || !map) return;
  // The heading only: a leaning or pitching bike does not tilt the map.
  eng::Vec3 ahead = centre->transform().forward();
  ahead.y = 0;
  // An object pointing straight up or down has almost no flat heading, so world forward stands in.
  const eng::Quat heading = eng::Quat::lookRotation(ahead.sqrLength() > 1e-6f ? ahead : eng::Vec3::forward());
  for (Mark& m : marks) {
    eng::GameObject* dot = m.dot.get();
    if (!dot) continue;
    eng::GameObject* marker = m.marker.get();
    const bool on = marker && marker->activeInHierarchy();
    dot->setActive(on);
    if (!on) continue;
    const eng::Vec3 offset =
        heading.inverse() * (marker->transform().position() - centre->transform().position());
    if (auto* rect = dot->getComponent<eng::RectTransform>()) rect->anchoredPosition = mapPoint(offset);
  }
}

}  // namespace game
