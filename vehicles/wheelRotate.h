#pragma once
// Spins decorative wheels at a constant rate: about each chosen local axis (X, then
// Y, then Z) by 100 x speed degrees per second.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

namespace game {

class wheelRotate : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> Wheels;
  float speed = 4;
  bool X = false, Y = false, Z = false;

  void update() override;
};

}  // namespace game
