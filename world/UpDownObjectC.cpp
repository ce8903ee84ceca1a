/*
 * The frame that reverses still moves the old way first and is not added to wait.
 */
#include "world/UpDownObjectC.h"

namespace game {

void UpDownObjectC::update() {
  const float dt = float(time().deltaTime());
  transform().translate(eng::Vec3{moveX, moveY, moveZ} * dt, eng::Space::Self);
  if (wait >= duration) {
    moveX = -moveX;
    moveY = -moveY;
    moveZ = -moveZ;
    wait = 0;
  } else {
    wait += dt;
  }
}

}  // namespace game
