#pragma once
// Continuous fire on "Fire6": while the button is held the pupil stands still, plays
// its animation and fires one effect every 0.2 s of game time (the first in the
// first held frame; none while the game is paused). It keeps no part in the attack
// contract: it neither waits for nor clears `Fireball`. Every frame without the
// button held it sets the speed mode to walking, so a pupil that carries it cannot
// sprint; give it only to pupils without the sprint toggle.

#include "player/AttackComponent.h"

namespace game {

class PlayerAttackMultiple : public AttackComponent {
 public:
  static constexpr const char* kButton = "Fire6";
  static constexpr double kRate = 0.2;

  bool pressed = false;
  double nextfire = 0;

  void update() override;
  // One shot at the attack point with the current attack values (animation events).
  void shootGun();

 private:
  void keepPlaying();
  void setSpeedMode(const char* mode);
};

}  // namespace game
