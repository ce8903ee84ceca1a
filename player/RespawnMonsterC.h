#pragma once
// On a defeated enemy's remains: after `delay` seconds the enemy comes back near a
// random spawn point (an object tagged `pointName`, shifted by up to `randomPoint` on
// x and z), and the remains go a second later. With no spawn point the remains only
// go, after `delay` + 1 s. With `dontDestroy` it only lifts the "Gangster" by 2 units.

#include <string>

#include "engine/core/Component.h"

namespace game {

class RespawnMonsterC : public eng::Component {
 public:
  static constexpr const char* kKeptName = "Gangster";
  static constexpr float kLift = 2;

  std::string enemy;  // template
  std::string pointName = "SpawnPoint";
  float delay = 3;
  float randomPoint = 10;
  bool dontDestroy = false;

  void start() override;

 private:
  eng::Sequence respawn(eng::Ref<eng::GameObject> point);
};

}  // namespace game
