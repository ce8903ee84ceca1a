#pragma once
// Which collision objects may touch: the layer collision matrix plus the rules that
// contacts need a dynamic side and trigger events a side that is not static.
// Internal to engine/physics.

#include <array>
#include <cstdint>

#include "engine/physics/BulletProxies.h"

namespace eng::detail {

class CollisionRules {
 public:
  CollisionRules() { matrix_.fill(0xFFFFFFFFu); }

  void setLayerCollision(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;

  // Solid contact between two objects, as the broadphase asks.
  bool contactAllowed(const ObjectLink& a, const ObjectLink& b) const;
  // A trigger object and another object may raise trigger events.
  bool triggerAllowed(const ObjectLink& trigger, const ObjectLink& other) const;
  // Parts of the same body never touch each other.
  static bool sameBody(const ObjectLink& a, const ObjectLink& b);

 private:
  static bool validLayer(int l) { return l >= 0 && l < 32; }
  std::array<uint32_t, 32> matrix_;
};

}  // namespace eng::detail
