#pragma once
// The gun's close blow on "Fire5": a quick strike 0.1 s after the button, control back 1 s later.

#include "player/AttackComponent.h"

namespace game {

class GunMeleeAttack : public AttackComponent {
 public:
  static constexpr const char* kButton = "Fire5";
  static constexpr double kBeforeStrike = 0.1, kAfterStrike = 1.0;

  void update() override;
};

}  // namespace game
