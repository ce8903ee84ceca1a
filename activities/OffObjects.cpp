/*
 * Runs a countdown as a sequence that empties a bar frame by frame, then reports a miss to
 * Exercise and switches its own object off.
 */
#include "activities/OffObjects.h"

#include <algorithm>

#include "activities/Exercise.h"
#include "director/QuestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
constexpr double kEpsilon = 1e-7;
}

void OffObjects::start() {
  if (!QuestM)
    if (auto* qm = scene().findObjectOfType<QuestManager>()) QuestM = qm->ref<QuestManager>();
}

void OffObjects::OffObject() {
  // A second call restarts the time; without this stop, two countdowns would run and both could
  // report a miss.
  stopSequence(running_);
  running_ = startSequence(countdown(), "OffObject");
}

eng::Sequence OffObjects::countdown() {
  const double begun = time().time();
  // Taken from the clock, not summed per frame: 1.5 s into a Time of 3 fills half the bar.
  for (double left = Time; left > kEpsilon; left = Time - (time().time() - begun)) {
    if (TimeBar) TimeBar->setFillAmount(float(std::clamp(left / std::max(1e-6, double(Time)), 0.0, 1.0)));
    co_await eng::nextFrame();
  }
  if (TimeBar) TimeBar->setFillAmount(0);
  if (QuestManager* qm = QuestM.get())
    if (auto* exercise = qm->getComponent<Exercise>()) exercise->Missed();
  gameObject().setActive(false);
  setEnabled(false);
}

}  // namespace game
