/*
 * Adds a turn scaled by frame time to whatever rotation the object has.
 */
#include "world/RotateObjectC.h"

namespace game {

void RotateObjectC::update() {
  const float dt = float(time().deltaTime());
  transform().rotate(eng::Vec3{rotateX, rotateY, rotateZ} * dt, eng::Space::Self);
}

}  // namespace game
