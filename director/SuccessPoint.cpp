/*
 * Turns the player's entry into the trigger into one delayed success report, run as a sequence
 * that other goal points can share; the director is looked up on demand and cached.
 */
#include "director/SuccessPoint.h"

#include "director/QuestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace game {

QuestManager* SuccessPoint::director(eng::Component& self, eng::Ref<QuestManager>& cached) {
  if (!cached)
    if (auto* qm = self.scene().findObjectOfType<QuestManager>()) cached = qm->ref<QuestManager>();
  return cached.get();
}

void SuccessPoint::start() { director(*this, questM); }

void SuccessPoint::onTriggerEnter(eng::GameObject& other) {
  if (!isSuccess || !other.compareTag("Player") || !director(*this, questM)) return;
  // Cleared before the wait, so another entry within that second starts nothing.
  isSuccess = false;
  startSequence(succeed(*this, questM), "success");
}

eng::Sequence SuccessPoint::succeed(eng::Component& owner, eng::Ref<QuestManager> director) {
  co_await eng::wait(1);
  // Read after the wait, since the director may be gone by then.
  QuestManager* qm = director.get();
  if (!qm) co_return;
  qm->ControlsOff();
  owner.log().write("succcess");
  qm->reportSuccess();
}

}  // namespace game
