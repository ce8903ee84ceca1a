#pragma once
// A capsule collider centred at `center`: `height` is its total length along
// `direction` (0 X, 1 Y, 2 Z), caps included; a height below two radii gives a sphere.

#include "engine/physics/Collider.h"

namespace eng {

class CapsuleCollider final : public Collider {
 public:
  Vec3 center;
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  ColliderShape shape() const override;
};

}  // namespace eng
