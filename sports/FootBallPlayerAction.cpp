/*
 * Starts one kick sequence per kick: update polls the ball, and Allow, cleared before the sequence
 * starts and set at its end, blocks a second one meanwhile.
 */
#include "sports/FootBallPlayerAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "sports/BallKick.h"

namespace game {

void FootBallPlayerAction::update() {
  const BallKick* ball = Football ? Football->getComponent<BallKick>() : nullptr;
  if (ball && ball->bKicked && Allow) FootballerAction();
}

void FootBallPlayerAction::FootballerAction() {
  Allow = false;
  startSequence(Action(), "Action");
}

eng::Sequence FootBallPlayerAction::Action() {
  if (eng::Animator* a = animator()) a->setBool("Up", true);
  co_await eng::wait(kKickTime);
  // Asks for the animator again, so no pointer is held across the wait.
  if (eng::Animator* a = animator()) a->setBool("Up", false);
  Allow = true;
}

eng::Animator* FootBallPlayerAction::animator() const {
  return anim ? anim.get() : getComponent<eng::Animator>();
}

}  // namespace game
