#pragma once
// The pupil's main attack on "Fire2". On the ground it plays its animation, strikes
// 0.1 s later and gives control back 1 s after that. In the air (the flying power up)
// it aims with the arms and body layers and the "Fire" flag instead, strikes after
// 0.6 s and gives control back 0.5 s after the strike. Its re-allow also lowers the
// aiming layers again.

#include "player/AttackComponent.h"

namespace game {

class PlayerAttack : public AttackComponent {
 public:
  static constexpr const char* kButton = "Fire2";

  void update() override;
  void allowattackFuncion() override;
};

}  // namespace game
