#pragma once
// The axe swing on "Fire1": it ends any sprint and puts the pupil model's animation
// back to normal speed as it starts, strikes 0.5 s later and gives control back
// (walking) 1 s after that.

#include "player/AttackComponent.h"

namespace game {

class AxeAttack : public AttackComponent {
 public:
  static constexpr const char* kButton = "Fire1";

  void update() override;
};

}  // namespace game
