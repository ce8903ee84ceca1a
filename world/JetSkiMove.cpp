/*
 * Moves Train by writing its position directly; without a Train, update does nothing.
 */
#include "world/JetSkiMove.h"

#include "engine/core/GameObject.h"

namespace game {

void JetSkiMove::update() {
  if (!Train) return;
  eng::Transform& t = Train->transform();
  t.setPosition(t.position() + t.right() * (float(speed) * float(time().deltaTime())));
}

}  // namespace game
