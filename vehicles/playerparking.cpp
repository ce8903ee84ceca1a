/*
 * Each public call only starts a named sequence, and the flags change 1.5 s later, so a caller
 * reading use1 or use2 straight after still sees the old values. The two sequences run
 * independently and both clear use1.
 */
#include "vehicles/playerparking.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void playerparking::switchrobo() { startSequence(toRobot(), "switchrobo"); }
void playerparking::stopAttack() { startSequence(attackOff(), "attackOff"); }

eng::Sequence playerparking::toRobot() {
  auto* rb = getComponent<eng::Rigidbody>();
  if (rb) rb->constraints = eng::RigidbodyConstraints::FreezeAll;
  if (target && scene().hasTemplate(particlers))
    scene().spawn(particlers, target->transform().position(), target->transform().rotation());
  co_await eng::wait(1.5);
  if (car) car->setActive(false);
  if (robo) robo->setActive(true);
  // The body is looked up again because it may have gone during the wait. None lifts every
  // constraint, including those set before the freeze.
  if (auto* body = getComponent<eng::Rigidbody>()) body->constraints = eng::RigidbodyConstraints::None;
  use1 = false;
  use2 = true;
}

eng::Sequence playerparking::attackOff() {
  co_await eng::wait(1.5);
  if (animController) animController->setBool("attack", false);
  use1 = false;
}

}  // namespace game
