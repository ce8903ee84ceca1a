/*
 * Deals its damage through the status component on the entering object itself; a tagged object
 * without one is left alone.
 */
#include "player/DamageAreaC.h"

#include "engine/core/GameObject.h"
#include "engine/kits/CharacterStatus.h"

namespace game {

void DamageAreaC::onTriggerEnter(eng::GameObject& other) {
  if (!other.compareTag("Player")) return;
  if (auto* status = other.getComponent<eng::CharacterStatus>())
    status->OnDamage(damage, eng::CharacterStatus::kPlain);
}

}  // namespace game
