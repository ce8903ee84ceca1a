#pragma once
// The ground-smash power on "Fire3". It does not stand the pupil still as it starts;
// 1 s after the button, in one step, the movement joystick is stopped, the sound
// plays, the ground and ring particles burst where the pupil stands, the blast
// appears at the centre point and the joystick gets its walking speeds back, so the
// pupil is never held. Control comes back 1 s later, the speed mode left alone.

#include <string>

#include "player/AttackComponent.h"

namespace game {

class AxePower : public AttackComponent {
 public:
  static constexpr const char* kButton = "Fire3";

  ObjectRef CenterattackPoint;
  std::string GroundParticles;
  std::string AroundParticle;

  void update() override;
  void allowattackFuncion() override;

 private:
  eng::Sequence smash();
  void setStick(float turn, float move);
};

}  // namespace game
