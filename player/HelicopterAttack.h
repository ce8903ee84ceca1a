#pragma once
// An attack helicopter: it remembers the last thing tagged "Player" it has seen within
// `Range` (and never forgets it), and whenever that target is within `Distance` and
// the guns are ready it fires one `bulletPrefab` from `attackPoint` with its attack
// values as an "Enemy" shot, then cools down for `DelayTime` seconds.

#include <string>

#include "engine/core/Component.h"

namespace game {

class HelicopterAttack : public eng::Component {
 public:
  static constexpr const char* kShooterTag = "Enemy";

  float Range = 200;
  float Distance = 20;
  float DelayTime = 10;
  eng::Ref<eng::GameObject> FollowTarget;
  bool Freeze = false;
  std::string bulletPrefab;
  eng::Ref<eng::GameObject> attackPoint;  // default: own object
  int atk = 0, matk = 0;

  void update() override;

 private:
  eng::Sequence fire();
};

}  // namespace game
