/*
 * Runs one sequence from start; destroy is read after the wait, so it can still be changed during
 * the delay.
 */
#include "world/DisableObjectC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

void DisableObjectC::start() { startSequence(run(), "disable"); }

eng::Sequence DisableObjectC::run() {
  co_await eng::wait(delay);
  if (destroy)
    scene().destroy(&gameObject());
  else
    gameObject().setActive(false);
}

}  // namespace game
