/*
 * Turns the tag of whoever enters or leaves into the solidity of another object's colliders.
 */
#include "player/CheckForJump.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void CheckForJump::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag("Player")) setSolid(true);
}

void CheckForJump::onTriggerExit(eng::GameObject& other) {
  if (other.compareTag("Player")) setSolid(false);
}

// Solid is the inverse of trigger, applied to each collider on the box.
void CheckForJump::setSolid(bool solid) {
  if (!EnemyJump) return;
  for (eng::Collider* c : EnemyJump->getComponents<eng::Collider>()) c->isTrigger = !solid;
}

}  // namespace game
