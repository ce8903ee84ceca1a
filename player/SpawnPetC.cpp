/*
 * Does its whole job in start, using the shooter's attack trigger as the record of which pet is
 * current, and then destroys its own object.
 */
#include "player/SpawnPetC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/kits/AiFollow.h"
#include "engine/kits/AttackTrigger.h"
#include "engine/kits/CharacterStatus.h"
#include "player/Projectile.h"

namespace game {

void SpawnPetC::start() {
  auto* shot = getComponent<Projectile>();
  eng::GameObject* shooter = shot ? shot->shooter.get() : nullptr;
  auto* trigger = shooter ? shooter->getComponent<eng::AttackTrigger>() : nullptr;
  // The old pet must die before `trigger->pet` is overwritten below, because that reference is how
  // it is found.
  if (trigger && trigger->pet)
    if (auto* old = trigger->pet->getComponent<eng::CharacterStatus>()) old->Death();
  if (shooter && scene().hasTemplate(petPrefab)) {
    const eng::Vec3 at = transform().position() + eng::Vec3{0, additionY, 0};
    eng::GameObject* pet = scene().spawn(petPrefab, at, shooter->transform().rotation());
    if (auto* ai = pet->getComponent<eng::AiFollow>()) ai->setTarget(shooter);
    if (trigger) trigger->pet = pet->ref();
  }
  // Outside the conditions, so the effect goes even with no shooter or no such template.
  scene().destroy(&gameObject());
}

}  // namespace game
