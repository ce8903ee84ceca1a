#pragma once
// The two-stage red power on "Fire13": 0.1 s after the button the first effect
// appears at the attack point and the animation plays; 1.5 s later the second,
// bigger effect (`SkillPrefab2`) follows with the sound; control comes back 1.5 s
// after that.

#include <string>

#include "player/AttackComponent.h"

namespace game {

class PlayerattackRedEffect : public AttackComponent {
 public:
  static constexpr const char* kButton = "Fire13";

  std::string SkillPrefab2;

  void update() override;

 private:
  eng::Sequence stages();
};

}  // namespace game
