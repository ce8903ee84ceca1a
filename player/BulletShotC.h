#pragma once
// Flies a projectile straight on: every frame it moves `Speed` units a second along
// its rotation applied to `relativeDirection`, on a kinematic body. With `DestroyObj`
// it is removed `duration` seconds after it starts. Meeting a "building" it bursts
// into `FireParticle`; meeting a "Wall" into its projectile's hit effect; either way
// it is gone. Meeting the object named `stopAt` (a target board) it sticks where it
// struck, its hit effect bursting there, and rides along with that object until its
// time is up.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class BulletShotC : public eng::Component {
 public:
  float Speed = 20;
  eng::Vec3 relativeDirection = eng::Vec3::forward();
  float duration = 1;
  bool DestroyObj = true;
  std::string hitEffect;
  std::string FireParticle;
  std::string shooterTag = "Player";
  std::string stopAt;

  bool stuck() const { return stuck_; }

  void start() override;
  void update() override;
  void onTriggerEnter(eng::GameObject& other) override;

 private:
  void burst(const std::string& effect);
  void stick(eng::GameObject& on);
  bool stuck_ = false;
};

}  // namespace game
