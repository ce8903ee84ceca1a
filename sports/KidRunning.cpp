/*
 * Moves a race opponent along its waypoints: update runs it toward Target, while trigger volumes
 * swap the target or end the run.
 */
#include "sports/KidRunning.h"

#include "cutscenes/NextActivate.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "sports/FaceTarget.h"
#include "sports/Running.h"

namespace game {

void KidRunning::update() {
  const bool run = moving && Target;
  // Written even when not running, so the run animation ends once moving is cleared.
  if (Anim) Anim->setBool("FastRun", run);
  if (!run) return;
  transform().moveTowards(Target->transform().position(), Speed * time().deltaTime());
  if (LookAtObject) FaceTarget::upright(transform(), LookAtObject->transform().position());
}

void KidRunning::onTriggerEnter(eng::GameObject& other) {
  if (NextActivate::takeLeg(other, Target, LookAtObject)) return;
  if (!NextActivate::isFinish(other)) return;
  if (Hero)
    if (auto* race = Hero->getComponent<Running>())
      NextActivate::arriveAtFinish(other, race->Positions, gameObject());
  // Reached even without a Hero or its Running, so the runner stops regardless.
  moving = false;
}

}  // namespace game
