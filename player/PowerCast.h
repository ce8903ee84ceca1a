#pragma once
// A power cast on a button of its own, for the powers whose effect carries the whole
// power (the thrown water balloon, the pet's summoning): on `button` held (or J) it
// takes the attack, stands the pupil still, plays `powerAnim`, casts `SkillPrefab`
// from the attack point `windUp` seconds later and gives control back `reAllow`
// seconds after the cast.

#include <string>

#include "player/AttackComponent.h"

namespace game {

class PowerCast : public AttackComponent {
 public:
  std::string button;
  double windUp = 0.5;
  double reAllow = 1;

  void update() override;
};

}  // namespace game
