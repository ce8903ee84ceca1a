/*
 * Turns the object toward its target; without one, rotation stays unchanged.
 */
#include "sports/ArrowS.h"

#include "engine/core/GameObject.h"

namespace game {

void ArrowS::update() {
  if (target) transform().lookAt(target->transform().position());
}

}  // namespace game
