/*
 * Looks the player up once at start; while that reference is empty, the rotation is left alone.
 */
#include "sports/Target.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

void Target::start() {
  for (eng::GameObject* p : scene().findAllWithTag("Player")) player = p->ref();
}

void Target::update() {
  if (player) transform().lookAt(player->transform().position());
}

}  // namespace game
