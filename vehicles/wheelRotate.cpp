/*
 * Turns the wheels a little each frame, scaled by frame time: at speed 4, a 0.02 s frame gives 100
 * * 4 * 0.02 = 8 degrees per chosen axis.
 */
#include "vehicles/wheelRotate.h"

#include "engine/core/GameObject.h"

namespace game {

void wheelRotate::update() {
  const float degrees = 100 * speed * time().deltaTime();
  const bool axes[3] = {X, Y, Z};
  const eng::Vec3 dirs[3] = {eng::Vec3::right(), eng::Vec3::up(), eng::Vec3::forward()};
  for (int a = 0; a < 3; ++a) {
    if (!axes[a]) continue;
    for (auto& w : Wheels)
      if (eng::GameObject* o = w.get()) o->transform().rotate(dirs[a], degrees, eng::Space::Self);
  }
}

}  // namespace game
