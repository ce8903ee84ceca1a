/*
 * Copies the master's damage and shooter once, on start, so those values must be set before then.
 * If either object lacks a projectile, nothing changes.
 */
#include "player/BulletChildGetDamageC.h"

#include "engine/core/GameObject.h"
#include "player/Projectile.h"

namespace game {

void BulletChildGetDamageC::start() {
  eng::GameObject* m = master.get();
  auto* own = getComponent<Projectile>();
  auto* theirs = m ? m->getComponent<Projectile>() : nullptr;
  if (!own || !theirs) return;
  own->totalDamage = theirs->totalDamage;
  own->shooterTag = theirs->shooterTag;
  own->shooter = theirs->shooter;
  own->master = theirs->ref<Projectile>();
}

}  // namespace game
