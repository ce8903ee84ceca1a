/*
 * Hides the walking pupil once at the start, then on each update holds the on-foot controls off
 * and brings the minimap up with the bike controls.
 */
#include "scenes/level/vehicles/RideStart.h"

#include "director/QuestManager.h"
#include "engine/core/GameObject.h"

namespace scenes::level {

void RideStart::start() {
  if (game::QuestManager* qm = director.get())
    if (eng::GameObject* pupil = qm->selectedPlayer()) pupil->setActive(false);
}

// Nothing here switches the minimap off again.
void RideStart::update() {
  if (eng::GameObject* c = onFootControls.get(); c && c->activeSelf()) c->setActive(false);
  if (eng::GameObject* map = minimap.get();
      map && !map->activeSelf() && bikeControls && bikeControls->activeInHierarchy())
    map->setActive(true);
}

}  // namespace scenes::level
