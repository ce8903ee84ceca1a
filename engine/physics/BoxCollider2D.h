#pragma once
// A 2D box of `size` (full extents) at `offset`, scaled by the transform's X and Y.

#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D final : public Collider2D {
 public:
  Vec2 size{1, 1};

  Collider2DShape shape() const override;
};

}  // namespace eng
