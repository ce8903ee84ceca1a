/*
 * Spawns Object once at start, kRise above this object and turned like it.
 */
#include "player/ObjectOnDeath.h"

#include "engine/core/Scene.h"

namespace game {

void ObjectOnDeath::start() {
  if (Object.empty()) return;
  scene().spawn(Object, transform().position() + eng::Vec3{0, kRise, 0}, transform().rotation());
}

}  // namespace game
