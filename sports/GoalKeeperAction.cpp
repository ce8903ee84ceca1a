/*
 * Paces the goalkeeper and runs its dive. While Allow is set, update moves it and watches the
 * ball; a kick clears Allow, which stops both until the sequence has put the keeper back. The dive
 * side comes from the power bar, read once when the sequence starts.
 */
#include "sports/GoalKeeperAction.h"

#include "director/QuestManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "sports/BallKick.h"
#include "sports/FootBallHitPoint.h"

namespace game {

void GoalKeeperAction::start() {
  if (auto* qm = scene().findObjectOfType<QuestManager>()) questM = qm->ref<QuestManager>();
}

void GoalKeeperAction::update() {
  if (!Allow) return;
  const BallKick* ball = Football ? Football->getComponent<BallKick>() : nullptr;
  if (!ball) return;
  if (ball->Allow) {
    // Counted per frame: Speed 1 at time scale 1 gives 0.1 units, and time scale 0 gives none.
    const float step = Speed * 0.1f * float(engine().time().timeScale());
    eng::Vec3 p = transform().position();
    p.z += right ? step : -step;
    transform().setPosition(p);
  }
  if (ball->bKicked) FootballerAction();
}

void GoalKeeperAction::FootballerAction() {
  Allow = false;
  startSequence(Action(), "Action");
}

eng::Sequence GoalKeeperAction::Action() {
  log().write("Ok");
  const BallKick* ball = Football ? Football->getComponent<BallKick>() : nullptr;
  const FootBallHitPoint* hp = ball ? ball->hitPoint() : nullptr;
  // With no ball or hit point the value is 0, which selects "Right" below.
  const float v = hp ? hp->barValue() : 0;
  if (GoalKeeper) {
    if (v >= 0.5f) GoalKeeper->setBool("Left", true);
    if (v <= 0.5f) GoalKeeper->setBool("Right", true);
  }
  co_await eng::wait(kDiveTime);
  if (GoalKeeper)
    for (const char* p : {"Left", "Right", "Up", "RightDown", "LeftDown", "Fwd"})
      GoalKeeper->setBool(p, false);
  if (GoalKeeperStartPosition) {
    transform().setPosition(GoalKeeperStartPosition->transform().position());
    transform().setRotation(GoalKeeperStartPosition->transform().rotation());
  }
  // Set last, so pacing resumes from the restored start position.
  Allow = true;
}

}  // namespace game
