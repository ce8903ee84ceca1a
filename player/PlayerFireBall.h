#pragma once
// The fireball on "Fire6": the wind-up takes 0.7 s, the ball flies from the attack point, control back 1.5 s
// later.

#include "player/AttackComponent.h"

namespace game {

class PlayerFireBall : public AttackComponent {
 public:
  static constexpr const char* kButton = "Fire6";
  static constexpr double kBeforeStrike = 0.7, kAfterStrike = 1.5;

  void update() override;
};

}  // namespace game
