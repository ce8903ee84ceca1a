/*
 * Keeps the angles in its own fields and writes all three every frame, overwriting turns made by
 * other code.
 */
#include "world/Rotate.h"

namespace game {

void Rotate::start() {
  eng::Vec3 e = transform().eulerAngles();
  angle_x = e.x;
  angle_y = e.y;
  angle_z = e.z;
}

void Rotate::update() {
  angle_y += kDegreesPerSecond * float(time().deltaTime());
  transform().setEulerAngles({angle_x, angle_y, angle_z});
}

}  // namespace game
