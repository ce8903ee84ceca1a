/*
 * Scales the turn by frame time, so the spin rate does not depend on the frame rate.
 */
#include "player/DestroyModelHeliCopter.h"

#include "engine/core/GameObject.h"

namespace game {

void DestroyModelHeliCopter::update() {
  if (!Helicopter) return;
  const float step = speed * time().deltaTime();
  Helicopter->transform().rotate(eng::Vec3{0, 1, 100} * step, eng::Space::Self);
}

}  // namespace game
