/*
 * Looks up the scene's QuestManager on start, leaving QuestM unchanged if there is none, and shows
 * two referenced objects.
 */
#include "activities/OnoffObjectsLevel.h"

#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "engine/core/Scene.h"

namespace game {

void OnoffObjectsLevel::start() {
  if (auto* qm = scene().findObjectOfType<QuestManager>()) QuestM = qm->ref<QuestManager>();
  SceneRefs::setShown(InsideObjectEngine, true);
  SceneRefs::setShown(InsideObjectTrain1, true);
}

}  // namespace game
