/*
 * Leaves the countdown to the scene's delayed destroy, so no update is needed.
 */
#include "world/DestroyMovingObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

void DestroyMovingObject::start() { scene().destroy(&gameObject(), kLifetime); }

}  // namespace game
