#include "scenes/level/LevelRoads.h"

#include "cutscenes/ObjectMove.h"
#include "scenes/level/LevelBuild.h"

namespace scenes::level {

// Laid out from the places: the road and its markings, the roadside, the destination,
// and for levels 0 and 19 a school bus arriving with the kids it brings (the intro
// shows and hides the kids one by one, so their group stays on). The buses drive
// toward +z.
void LevelRoads::build(LevelBuild& b) {
  const Placed p = b.place("roads");
  for (const char* bus : {"Level0BusModel", "Level19BusModel"})
    if (eng::GameObject* model = p[bus]) model->addComponent<game::ObjectMove>()->MoveForward = true;
}

}  // namespace scenes::level
