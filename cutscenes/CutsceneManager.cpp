/*
 * Poses its object at a quest's start point and slides it sideways: travel raises the flag that
 * update reads, lowers it half a second early, then switches the object off.
 */
#include "cutscenes/CutsceneManager.h"

namespace game {

void CutsceneManager::StartCutscene(int quest, float seconds) {
  gameObject().setActive(true);
  questNo = quest;
  // An index outside the list keeps the current pose; the slide still runs.
  if (quest >= 0 && quest < int(scene.size()))
    if (const auto& point = scene[size_t(quest)].initialPoint) {
      transform().setPosition(point->transform().position());
      transform().setRotation(point->transform().rotation());
    }
  startSequence(travel(seconds), "travel");
}

eng::Sequence CutsceneManager::travel(double seconds) {
  started = true;
  co_await eng::wait(seconds - 0.5);
  started = false;
  co_await eng::wait(1);
  gameObject().setActive(false);
}

void CutsceneManager::update() {
  if (started)
    transform().setPosition(transform().position() + transform().right() * (speed * time().deltaTime()));
}

}  // namespace game
