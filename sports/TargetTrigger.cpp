/*
 * Handles a hit on a target: an entering object with the expected name is counted, reported to the
 * quest manager and answered with particles and sound.
 */
#include "sports/TargetTrigger.h"

#include "director/QuestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "sports/FPSSports.h"
#include "sports/SportSound.h"

namespace game {

void TargetTrigger::start() {
  if (auto* qm = scene().findObjectOfType<QuestManager>()) QuestM = qm->ref<QuestManager>();
}

void TargetTrigger::onTriggerEnter(eng::GameObject& other) {
  // The name must match exactly; each matching entry counts, as no earlier hit is remembered.
  if (other.name() != detectObject) return;
  log().write(other.name());
  if (FPS) FPS->AddCount();
  if (QuestM) QuestM->targetKilled(&other);
  log().write(other.name());
  // Spawned at this object's place and rotation, not the entering object's.
  if (particle) scene().spawn(particle.name, transform().position(), transform().rotation());
  SportSound::playOnce(*this, soundSource, sound, 1);
}

}  // namespace game
