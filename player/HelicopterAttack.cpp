/*
 * Each frame looks for a target, then checks readiness and distance before starting the fire
 * sequence. Freeze links the two: fire() holds it for the whole cooldown, and update() starts no
 * shot meanwhile.
 */
#include "player/HelicopterAttack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "player/Projectile.h"

namespace game {

void HelicopterAttack::update() {
  auto& physics = scene().system<eng::PhysicsWorld>();
  // With several matches the last one in the result wins; with none the earlier target stays.
  for (eng::Collider* c : physics.overlapSphere(transform().position(), Range))
    if (c->gameObject().compareTag("Player")) FollowTarget = c->gameObject().ref();
  if (!FollowTarget || Freeze) return;
  if (eng::distance(FollowTarget->transform().position(), transform().position()) > Distance) return;
  startSequence(fire(), "fire");
}

eng::Sequence HelicopterAttack::fire() {
  Freeze = true;
  const eng::Transform& from = attackPoint ? attackPoint->transform() : transform();
  if (!bulletPrefab.empty()) {
    eng::GameObject* shot = scene().spawn(bulletPrefab, from.position(), from.rotation());
    if (auto* projectile = shot ? shot->getComponent<Projectile>() : nullptr)
      projectile->setUp(atk, matk, kShooterTag, &gameObject());
  }
  // The cooldown runs even when no bullet was spawned.
  co_await eng::wait(DelayTime);
  Freeze = false;
}

}  // namespace game
