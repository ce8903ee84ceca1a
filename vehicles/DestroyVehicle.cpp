/*
 * Swaps a vehicle for its wreck, with DestroyOn as the latch that makes later calls return at
 * once.
 */
#include "vehicles/DestroyVehicle.h"

#include "director/QuestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

void DestroyVehicle::Execute() {
  if (!DestroyOn) return;
  if (DestroyPoint && scene().hasTemplate(DestroyEffect))
    scene().spawn(DestroyEffect, DestroyPoint->transform().position(), DestroyPoint->transform().rotation());
  DestroyOn = false;
  if (DestroyModel) DestroyModel->setActive(true);
  if (eng::GameObject* original = OriginalModel.get()) {
    // Reported before the destroy call, because the director is handed the object itself.
    if (QuestM) QuestM->targetKilled(original);
    scene().destroy(original);
  }
}

}  // namespace game
