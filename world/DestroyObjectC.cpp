/*
 * Schedules a single delayed callback at start.
 */
#include "world/DestroyObjectC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

void DestroyObjectC::start() {
  invoke("destroy", duration, [this] {
    // The effect comes before the destroy because it takes its place from this object's transform.
    if (!Effect.empty() && scene().hasTemplate(Effect))
      scene().spawn(Effect, transform().position(), transform().rotation());
    scene().destroy(&gameObject());
  });
}

}  // namespace game
