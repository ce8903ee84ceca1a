#pragma once
// A 2D circle of `radius` at `offset`; the radius scales with the larger of the
// transform's X and Y scale.

#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D final : public Collider2D {
 public:
  float radius = 0.5f;

  Collider2DShape shape() const override;
};

}  // namespace eng
