#pragma once
// A box collider: a box of `size` (full extents) centred at `center` in object space,
// scaled by the transform.

#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider final : public Collider {
 public:
  Vec3 center;
  Vec3 size{1, 1, 1};

  ColliderShape shape() const override;
};

}  // namespace eng
