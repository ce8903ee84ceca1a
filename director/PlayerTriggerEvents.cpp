#include "director/PlayerTriggerEvents.h"

#include "director/PupilTransformation.h"
#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "engine/core/GameObject.h"

namespace game {

QuestManager* PlayerTriggerEvents::director() {
  if (!questManager)
    if (auto* qm = getComponent<QuestManager>()) questManager = qm->ref<QuestManager>();
  return questManager.get();
}

void PlayerTriggerEvents::start() { director(); }

void PlayerTriggerEvents::onCollision(const std::string& key, eng::GameObject* /*other*/) {
  QuestManager* qm = director();
  if (qm && key == "Car" && qm->getQuestID() == 1) qm->counter = 1;
}

void PlayerTriggerEvents::pointNext() {
  QuestManager* qm = director();
  if (!qm) return;
  if (qm->destinations > 0) {
    if (qm->getQuestID() != 1) return;
    --qm->destinations;
    eng::GameObject* next = SceneRefs::at(successPoints, 0);
    if (destination && next) {
      destination->transform().setPosition(next->transform().position());
      destination->transform().setRotation(next->transform().rotation());
    }
  } else if (qm->getQuestID() == 1) {
    qm->counter = 1;
  }
}

void PlayerTriggerEvents::carOnReachDestination(eng::GameObject* vehicle) { verifyVehicle(vehicle); }

void PlayerTriggerEvents::verifyVehicle(eng::GameObject* vehicle) {
  QuestManager* qm = director();
  if (!qm || !vehicle) return;
  const int level = qm->getQuestID();
  if (level == 1 && vehicle->name() == "MafiaCar") {
    if (auto* forms = getComponent<PupilTransformation>()) forms->getOutOfVehicle();
    qm->counter = 1;
  } else if (level == 6 && vehicle->name() == "RobbersCar") {
    qm->counter = 1;
  }
}

}  // namespace game
