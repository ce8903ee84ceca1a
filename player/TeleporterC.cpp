/*
 * Stores the spawn point name before asking for the new scene, because the pupil's placement there
 * depends on it.
 */
#include "player/TeleporterC.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/kits/CharacterStatus.h"

namespace game {

void TeleporterC::onTriggerEnter(eng::GameObject& other) {
  if (!other.compareTag("Player")) return;
  // Without a status the scene still loads.
  if (auto* status = other.getComponentInChildren<eng::CharacterStatus>(true))
    status->spawnPointName = spawnPointName;
  ChangeMap();
}

void TeleporterC::ChangeMap() { engine().scenes().load(teleportToMap); }

}  // namespace game
