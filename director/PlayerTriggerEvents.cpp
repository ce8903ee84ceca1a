/*
 * Turns car touches, destination hand-overs and parked vehicles into counter = 1 on the director,
 * as the current level's car mission allows. Every handler finds the director and looks the
 * mission up again, so a change of level takes effect at once.
 */
#include "director/PlayerTriggerEvents.h"

#include "director/PupilTransformation.h"
#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "engine/core/GameObject.h"

namespace game {

// Looks on its own object only while no director is held, so handlers do not depend on an earlier
// call.
QuestManager* PlayerTriggerEvents::director() {
  if (!questManager)
    if (auto* qm = getComponent<QuestManager>()) questManager = qm->ref<QuestManager>();
  return questManager.get();
}

void PlayerTriggerEvents::start() {
  director();
  levels_ = LevelTable::shipped();
}

LevelTable::Car PlayerTriggerEvents::car() {
  QuestManager* qm = director();
  const LevelTable::Level* level = qm ? levels_.find(qm->getQuestID()) : nullptr;
  return level ? level->car : LevelTable::Car{};
}

void PlayerTriggerEvents::onCollision(const std::string& key, eng::GameObject* /*other*/) {
  QuestManager* qm = director();
  if (qm && key == "Car" && car().touchCounts) qm->counter = 1;
}

void PlayerTriggerEvents::pointNext() {
  QuestManager* qm = director();
  if (!qm) return;
  const bool counts = car().touchCounts;
  // With destinations at 2 and touching counted, two calls bring it to 0 and the third sets the
  // counter.
  if (qm->destinations > 0) {
    if (!counts) return;
    --qm->destinations;
    eng::GameObject* next = SceneRefs::at(successPoints, 0);
    if (destination && next) {
      destination->transform().setPosition(next->transform().position());
      destination->transform().setRotation(next->transform().rotation());
    }
  } else if (counts) {
    qm->counter = 1;
  }
}

void PlayerTriggerEvents::carOnReachDestination(eng::GameObject* vehicle) { verifyVehicle(vehicle); }

void PlayerTriggerEvents::verifyVehicle(eng::GameObject* vehicle) {
  QuestManager* qm = director();
  if (!qm || !vehicle) return;
  const LevelTable::Car mission = car();
  // The empty test keeps a level without a parking mission from matching a vehicle that has no
  // name.
  if (mission.parks.empty() || vehicle->name() != mission.parks) return;
  if (mission.getsOut)
    if (auto* forms = getComponent<PupilTransformation>()) forms->getOutOfVehicle();
  qm->counter = 1;
}

}  // namespace game
