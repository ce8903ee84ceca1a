/*
 * Switches two lists of objects; one listed in both ends up hidden.
 */
#include "sports/EnableDisableObjects.h"

#include "director/SceneRefs.h"

namespace game {

void EnableDisableObjects::Execute() {
  for (auto& o : EnableObjects) SceneRefs::setShown(o, true);
  for (auto& o : DisableObjects) SceneRefs::setShown(o, false);
}

}  // namespace game
