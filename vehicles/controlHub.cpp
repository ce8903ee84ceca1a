/*
 * Looks the record up by object name, so a missing object or component gives null.
 */
#include "vehicles/controlHub.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

controlHub* controlHub::find(const eng::Component& from) {
  eng::GameObject* o = from.scene().find(kObjectName);
  return o ? o->getComponent<controlHub>() : nullptr;
}

}  // namespace game
