#pragma once
// Turns a racer about the vertical only, so it faces a point without leaning into it.

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace game {

class FaceTarget {
 public:
  static void upright(eng::Transform& t, eng::Vec3 point) {
    eng::Vec3 flat = point - t.position();
    flat.y = 0;
    if (flat.sqrLength() > 1e-8f) t.setRotation(eng::Quat::lookRotation(flat));
  }
};

}  // namespace game
