/*
 * Moves the racer straight toward Target and turns it about the vertical axis only. Trigger
 * volumes either replace the leg or report the finish.
 */
#include "vehicles/ikbike.h"

#include "cutscenes/NextActivate.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

void ikbike::update() {
  const bool ride = moving && Target;
  // Set before the early return so that the run animation also ends when riding stops.
  if (Anim) Anim->setBool("FastRun", ride);
  if (!ride) return;
  transform().moveTowards(Target->transform().position(), Speed * time().deltaTime());
  if (LookAtObject) {
    eng::Vec3 flat = LookAtObject->transform().position() - transform().position();
    flat.y = 0;
    // With almost no horizontal distance there is no direction to face, so the old rotation stays.
    if (flat.sqrLength() > 1e-8f) transform().setRotation(eng::Quat::lookRotation(flat));
  }
}

void ikbike::onTriggerEnter(eng::GameObject& other) {
  if (NextActivate::takeLeg(other, Target, LookAtObject)) return;
  if (NextActivate::isFinish(other) && Hero && addToPositions) addToPositions(other, gameObject());
}

}  // namespace game
