/*
 * Plays the jump at once and shifts the enemy after a wait, in a sequence of its own for each
 * entry.
 */
#include "player/EnemyJump.h"

#include "engine/core/GameObject.h"
#include "player/EnemyModel.h"

namespace game {

void EnemyJump::onTriggerEnter(eng::GameObject& other) {
  if (!other.compareTag("Enemy")) return;
  playOnModel(enemyModel(other), kJumpState);
  startSequence(leap(other.ref()), "leap");
}

eng::Sequence EnemyJump::leap(eng::Ref<eng::GameObject> enemy) {
  co_await eng::wait(kLeapDelay);
  // The enemy may be gone after the wait.
  if (!enemy) co_return;
  eng::Transform& t = enemy->transform();
  t.setPosition(t.position() + t.forward() * kLeap);
}

}  // namespace game
