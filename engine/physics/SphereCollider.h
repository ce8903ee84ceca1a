#pragma once
// A sphere collider of `radius` centred at `center` in object space; the radius scales
// with the largest axis of the transform's scale.

#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider final : public Collider {
 public:
  Vec3 center;
  float radius = 0.5f;

  ColliderShape shape() const override;
};

}  // namespace eng
