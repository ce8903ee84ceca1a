/*
 * Spawns the remains in the owner's current pose, so call it before the owner is destroyed.
 */
#include "player/FallBack.h"

#include "engine/core/Scene.h"

namespace game {

eng::GameObject* FallBack::leaveRemains() {
  if (deathBody.empty()) return nullptr;
  return scene().spawn(deathBody, transform().position(), transform().rotation());
}

}  // namespace game
