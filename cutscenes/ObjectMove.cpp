/*
 * Shifts its object along its own axes, scaled by frame time; flags add up, so right and left
 * cancel.
 */
#include "cutscenes/ObjectMove.h"

namespace game {

void ObjectMove::update() {
  eng::Transform& t = transform();
  const float step = Speed * time().deltaTime();
  if (MoveForward) t.setPosition(t.position() + t.forward() * step);
  if (MoveRight) t.setPosition(t.position() + t.right() * step);
  if (MoveLeft) t.setPosition(t.position() - t.right() * step);
}

}  // namespace game
