/*
 * Reports a touched bay to the level director and removes it. The director is looked up at start
 * when none was set.
 */
#include "vehicles/Parking.h"

#include "director/QuestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

void Parking::start() {
  if (!QuestM)
    if (auto* qm = scene().findObjectOfType<QuestManager>()) QuestM = qm->ref<QuestManager>();
  if (QuestM) levelno = QuestM->questId;
}

void Parking::onTriggerEnter(eng::GameObject& other) {
  if (other.isDestroyed()) return;  // a bay already counted this frame
  if (other.compareTag("Parking")) {
    // The bay is reported before it is destroyed, and is removed even without a director.
    if (QuestM) QuestM->targetKilled(&other);
    scene().destroy(&other);
  } else if (other.compareTag("Particle")) {
    other.setActive(false);
  }
}

}  // namespace game
