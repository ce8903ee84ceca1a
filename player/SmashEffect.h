#pragma once
// The ground smash: "Fire2" (or J) stands the pupil still and, half a second later,
// strikes the smash effect; on the ground it also bursts `SmashParticles` (dust and
// stars) where the pupil stands. While `smash` is set, loose things the pupil runs
// into are knocked away (PlayeraddForce). Control comes back 0.6 s after the strike.

#include <string>

#include "player/AttackComponent.h"

namespace game {

class SmashEffect : public AttackComponent {
 public:
  static constexpr const char* kButton = "Fire2";
  static constexpr double kValuesAt = 0.1;
  static constexpr double kStrikeAt = 0.4;  // after the values
  static constexpr double kReAllow = 0.6;

  bool smash = false;
  std::string SmashParticles;

  void allowattackFuncion() override;
  void update() override;

 private:
  eng::Sequence smashSequence();
  bool grounded() const;
};

}  // namespace game
