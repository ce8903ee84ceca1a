/*
 * Decides a race by the first tagged collider to enter: the pupil runs the shared success report,
 * an opponent stops and ends the level. Both flags must still be set for either branch, so
 * clearing one closes both.
 */
#include "director/successpointLevel21.h"

#include "director/QuestManager.h"
#include "director/RaceBike.h"
#include "director/SuccessPoint.h"
#include "engine/core/GameObject.h"

namespace game {

void successpointLevel21::start() { SuccessPoint::director(*this, questM); }

void successpointLevel21::onTriggerEnter(eng::GameObject& other) {
  if (!SuccessPoint::director(*this, questM)) return;
  if (other.compareTag("Player") && isFail && isSuccess) {
    isSuccess = false;
    startSequence(SuccessPoint::succeed(*this, questM), "success");
  } else if (other.compareTag("Enemy") && isSuccess && isFail) {
    // A second opponent must not fail the level again.
    RaceBike* rider = other.getComponentInParent<RaceBike>();
    // The rider may sit above or below the collider, so children are searched after parents.
    if (!rider) rider = other.getComponentInChildren<RaceBike>(true);
    if (rider) rider->moving = false;
    isFail = false;
    startSequence(fail(), "fail");
  }
}

eng::Sequence successpointLevel21::fail() {
  co_await eng::wait(1);
  if (QuestManager* qm = questM.get()) qm->GameOver();
}

}  // namespace game
