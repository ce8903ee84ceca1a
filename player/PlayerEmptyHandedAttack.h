#pragma once
// Three bare-handed moves: "Fire2" a punch, "Fire3" a kick, "Fire5" a spin, tested in
// that order (J takes the punch). Each plays its own animation, strikes its own effect
// 0.7 s later and gives control back 1 s after that.

#include <array>
#include <string>

#include "player/AttackComponent.h"

namespace game {

class PlayerEmptyHandedAttack : public AttackComponent {
 public:
  static constexpr std::array<const char*, 3> kButtons{"Fire2", "Fire3", "Fire5"};

  // One entry per move (these lists stand in for the single ones every attack has).
  std::array<std::string, 3> powerAnim;
  std::array<std::string, 3> SkillPrefab;

  void update() override;
  // The move started last (-1 before any).
  int lastMove() const { return move_; }

 private:
  eng::Sequence moveSequence(int move);
  int move_ = -1;
};

}  // namespace game
