/*
 * Reads the facing afresh each physics step, so turning Train changes its course at once.
 */
#include "world/TrainMoving.h"

#include "engine/core/GameObject.h"

namespace game {

void TrainMoving::fixedUpdate() {
  if (!Train) return;
  eng::Transform& t = Train->transform();
  t.setPosition(t.position() + t.forward() * (float(speed) * float(time().fixedDeltaTime())));
}

}  // namespace game
