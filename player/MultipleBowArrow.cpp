/*
 * Waits briefly, then spawns one arrow per launch point and copies the carrier's damage and
 * shooter onto each.
 */
#include "player/MultipleBowArrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "player/Projectile.h"

namespace game {

void MultipleBowArrow::FireArrow() { startSequence(Fire(), "fan"); }

eng::Sequence MultipleBowArrow::Fire() {
  co_await eng::wait(0.05);
  if (skillPrefab.empty() || !scene().hasTemplate(skillPrefab)) co_return;
  // Read after the wait, so values given to the carrier just after it was spawned are included.
  // Without this component the extra arrows keep their template's values.
  const auto* own = getComponent<Projectile>();
  for (const auto& point : AttackPoint) {
    if (!point) continue;
    eng::GameObject* arrow =
        scene().spawn(skillPrefab, point->transform().position(), point->transform().rotation());
    auto* p = arrow->getComponent<Projectile>();
    if (p && own) {
      p->totalDamage = own->totalDamage;
      p->shooterTag = own->shooterTag;
      p->shooter = own->shooter;
    }
  }
}

}  // namespace game
