#pragma once
// Quest events that act on the director's counter (beside the director), for the
// level's car mission in the level table ("car" in levels.json): a car touched, the
// destination handed on along `successPoints` (where touching counts), and the vehicle
// that reached its parking destination ("MafiaCar" in level 1, which also makes the
// pupil get out, "RobbersCar" in level 6). The director recomputes the counter while
// its target check runs, so these writes count only while it is idle.

#include <string>
#include <vector>

#include "director/LevelTable.h"
#include "engine/core/Component.h"

namespace game {

class QuestManager;

class PlayerTriggerEvents : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  eng::Ref<QuestManager> questManager;
  ObjectRef destination;
  std::vector<ObjectRef> successPoints;
  std::string needVehicle;

  void start() override;
  void onCollision(const std::string& key, eng::GameObject* other);
  void pointNext();
  void carOnReachDestination(eng::GameObject* vehicle);
  void verifyVehicle(eng::GameObject* vehicle);

 private:
  QuestManager* director();
  // The car mission of the director's current level (none without a director).
  LevelTable::Car car();

  LevelTable::Table levels_;
};

}  // namespace game
