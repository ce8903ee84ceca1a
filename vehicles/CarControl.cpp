/*
 * Stops a car at its goal. A trigger contact is matched by name first and tag second, the result
 * goes to a component on the gameManager object, and the body is frozen on all axes.
 */
#include "vehicles/CarControl.h"

#include "director/PlayerTriggerEvents.h"
#include "director/QuestManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/Manager.h"

namespace game {

void CarControl::start() {
  // A Manager without an object leaves the field as it was set.
  if (auto* m = getComponent<Manager>(); m && m->gameManager) gameManager = m->gameManager;
}

void CarControl::stopCar() {
  if (auto* rb = getComponent<eng::Rigidbody>()) rb->constraints = eng::RigidbodyConstraints::FreezeAll;
}

void CarControl::onTriggerEnter(eng::GameObject& other) {
  eng::GameObject* gm = gameManager.get();
  if (other.name() == kDestination) {
    other.setActive(false);
    if (gm)
      if (auto* events = gm->getComponent<PlayerTriggerEvents>())
        events->carOnReachDestination(&gameObject());
    stopCar();
  } else if (other.compareTag(kParkingTag)) {
    // The report below does not wait for this timer.
    invoke("stopCar", 0.3, [this] { stopCar(); });
    if (gm)
      if (auto* qm = gm->getComponent<QuestManager>()) qm->reached(gameObject().name());
  }
}

}  // namespace game
