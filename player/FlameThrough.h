#pragma once
// Three flame skills: "Fire2", "Fire3" and "Fire4" (tested in that order; J takes the
// first). A skill ends any sprint, stands the pupil still, plays its animation and,
// half a second later, breathes its flame effect from the attack point; control comes
// back 1.5 s after the flame.

#include <array>
#include <string>

#include "player/AttackComponent.h"

namespace game {

class FlameThrough : public AttackComponent {
 public:
  static constexpr std::array<const char*, 3> kButtons{"Fire2", "Fire3", "Fire4"};
  static constexpr double kFlameAt = 0.5;
  static constexpr double kReAllow = 1.5;

  // One entry per skill (these lists stand in for the single ones every attack has).
  std::array<std::string, 3> powerAnim;
  std::array<std::string, 3> SkillPrefab;

  void start() override;
  void update() override;
  int lastSkill() const { return skill_; }

 private:
  eng::Sequence flame(int skill);
  int skill_ = -1;
};

}  // namespace game
