/*
 * Aims its transform at the target's current position, if set.
 */
#include "player/lookAt.h"

#include "engine/core/GameObject.h"

namespace game {

void lookAt::update() {
  if (Bus) transform().lookAt(Bus->transform().position());
}

}  // namespace game
