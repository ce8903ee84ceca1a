/*
 * Freezes an arrow at its point of contact, choosing the gravity flag by what it touched.
 */
#include "sports/ArrowController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void ArrowController::onTriggerEnter(eng::GameObject& other) {
  // The stopper is tested first, so an empty name has to be excluded before comparing.
  if (!arrowStopper.empty() && other.name() == arrowStopper)
    stick(false);
  else if (other.name() == kBoardName && gameObject().name() == "Arrow")
    stick(true);
}

void ArrowController::stick(bool gravity) {
  // The position is taken before the body changes and written back last, so stopping cannot shift
  // it.
  const eng::Vec3 at = transform().position();
  if (auto* body = getComponent<eng::Rigidbody>()) {
    body->setVelocity({});
    body->setAngularVelocity({});
    body->useGravity = gravity;
    body->isKinematic = true;
  }
  if (auto* box = getComponent<eng::BoxCollider>()) box->setEnabled(false);
  transform().setPosition(at);
}

}  // namespace game
