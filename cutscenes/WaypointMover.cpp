/*
 * Walks an object toward Target each frame while trigger volumes steer it: one kind swaps Target
 * and LookAtObject for the next leg, the other ends the walk through finish().
 */
#include "cutscenes/WaypointMover.h"

#include "cutscenes/ClassSelectionCutScene.h"
#include "cutscenes/NextActivate.h"
#include "engine/anim/Animator.h"

namespace game {

void WaypointMover::update() {
  if (!moving || !Target) return;
  transform().moveTowards(Target->transform().position(), Speed * time().deltaTime());
  if (!LookAtObject) return;
  // Face the point on the ground plane: a walking pupil stays upright.
  eng::Vec3 at = LookAtObject->transform().position();
  eng::Vec3 here = transform().position();
  at.y = here.y;
  // Skips the turn when the point is directly above, below or at the walker, since no horizontal
  // direction is left to face.
  if ((at - here).sqrLength() > 1e-8f) transform().lookAt(at);
}

void WaypointMover::onTriggerEnter(eng::GameObject& other) {
  // takeLeg() is given both references so it can set the next leg; the finish test runs only when
  // it reports no leg taken.
  if (NextActivate::takeLeg(other, Target, LookAtObject)) return;
  if (NextActivate::isFinish(other)) finish();
}

void WaypointMover::finish() {
  moving = false;
  if (!ClassSelectionObject) return;
  auto* cut = ClassSelectionObject->getComponent<ClassSelectionCutScene>();
  if (!cut) return;
  if (cut->ClassInstruction) cut->ClassInstruction->setActive(true);
  if (cut->HeroAnim)
    if (auto* anim = cut->HeroAnim->getComponent<eng::Animator>()) anim->setBool("run", false);
}

}  // namespace game
