#pragma once
// Turns its object about its own axes at (rotateX, rotateY, rotateZ) degrees per
// second (a fan, a windmill, a sign).

#include "engine/core/Component.h"

namespace game {

class RotateObjectC : public eng::Component {
 public:
  float rotateX = 0, rotateY = 5, rotateZ = 0;

  void update() override;
};

}  // namespace game
