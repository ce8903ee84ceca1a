/*
 * Lays the next strip when one leaves the trigger, matching the exact name where Enter matches the
 * tag.
 */
#include "vehicles/Exit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace game {

void Exit::onTriggerExit(eng::GameObject& other) {
  if (other.name() != "Plane") return;
  log().write("Exit");
  if (scene().hasTemplate(PlanePrefab))
    scene().spawn(PlanePrefab, transform().position(), transform().rotation());
}

}  // namespace game
