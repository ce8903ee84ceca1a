/*
 * Knocks loose objects away while the smash is on, and otherwise ignores the contact.
 */
#include "player/PlayeraddForce.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "player/SmashEffect.h"

namespace game {

void PlayeraddForce::start() {
  Speed = 10;
  Swimming = false;
}

void PlayeraddForce::onTriggerEnter(eng::GameObject& other) {
  auto* smasher = getComponent<SmashEffect>();
  if (!smasher || !smasher->smash || !other.compareTag("PickUp")) return;
  log().write("Pick Up");
  if (auto* body = other.getComponent<eng::Rigidbody>()) {
    body->useGravity = true;
    // Cleared before the push, since a kinematic body does not answer to forces.
    body->isKinematic = false;
    body->addForce(transform().forward() * kKnock, eng::ForceMode::Impulse);
  }
  // Outside the body check, so a tagged object without a rigid body is removed as well.
  scene().destroy(&other, kRemoveAfter);
}

}  // namespace game
