#pragma once
// The water shot: "WaterShoot" (or J) while this power is idle plays the animation
// and, 2 s later, stops the pupil for the moment of the shot, squirts the water
// effect from the first attack point ("Water" in the log) and lets the pupil run on.
// It keeps out of the attack contract: the pupil may jump or act meanwhile, and the
// speed mode puts the walking speeds back on the next frame. Idle again 1 s after.

#include <vector>

#include "player/AttackComponent.h"

namespace game {

class ShootWater : public AttackComponent {
 public:
  static constexpr const char* kButton = "WaterShoot";
  static constexpr double kShotAt = 2;
  static constexpr double kReAllow = 1;

  // The first entry is where the water leaves (this list stands in for attackPoint).
  std::vector<ObjectRef> attackPoint;

  void allowattackFuncion() override { allowAttack = true; }
  void update() override;

 private:
  eng::Sequence shot();
  void setStick(float turn, float move) const;
};

}  // namespace game
