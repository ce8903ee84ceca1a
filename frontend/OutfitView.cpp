/*
 * Pushes the three outfit numbers of the shared material onto each live model every late update;
 * without a material, nothing changes.
 */
#include "frontend/OutfitView.h"

#include "director/PupilMaterial.h"
#include "engine/model/ModelInstance.h"

namespace game {

void OutfitView::lateUpdate() {
  if (!material) return;
  for (const auto& m : models)
    if (eng::ModelInstance* inst = m.get()) {
      inst->showVariant("Cloth", material->cloth);
      inst->showVariant("Hair", material->hair);
      inst->showVariant("Shoes", material->shoes);
    }
}

}  // namespace game
