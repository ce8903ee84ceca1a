#pragma once
// The sparkle burst on "Fire12": 0.7 s of wind-up, the burst at the attack point, control back 1.5 s later.

#include "player/AttackComponent.h"

namespace game {

class playerattackEffect : public AttackComponent {
 public:
  static constexpr const char* kButton = "Fire12";
  static constexpr double kBeforeStrike = 0.7, kAfterStrike = 1.5;

  void update() override;
};

}  // namespace game
