/*
 * Passes the pupil's trigger contacts to the director, which start looks up in the scene unless
 * one is already set. Without a director both rules are skipped.
 */
#include "player/PlayerCollisionOtherObjects.h"

#include "director/QuestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

void PlayerCollisionOtherObjects::start() {
  if (!director)
    if (auto* qm = scene().findObjectOfType<QuestManager>()) director = qm->ref<QuestManager>();
}

void PlayerCollisionOtherObjects::onTriggerEnter(eng::GameObject& other) {
  if (!director) return;
  if (other.compareTag("LevelSelection")) {
    if (director->LevelSelectionPanel) director->LevelSelectionPanel->setActive(true);
  } else if (other.compareTag("Door")) {
    // The door is hidden first, then reported as the target.
    other.setActive(false);
    director->targetKilled(&other);
  }
}

}  // namespace game
