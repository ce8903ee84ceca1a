#pragma once
// A thrown grenade's flight. 1.5 s after the grenade object starts, `Projectile` is
// put at the grenade and sent on a ballistic arc to `Target`: launched at
// `firingAngle` degrees with the speed that lands it there under `gravity`, it flies
// for the time that arc takes (distance over the horizontal speed), moving in its own
// frame while facing the target. A target at the throw point gives no flight.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Gernade : public eng::Component {
 public:
  static constexpr double kFuse = 1.5;

  struct Arc {
    float vx = 0, vy = 0;  // horizontal and vertical launch speed
    float time = 0;        // flight time
  };

  eng::Ref<eng::GameObject> Target;
  eng::Ref<eng::GameObject> Projectile;
  float firingAngle = 45;
  float gravity = 9.8f;

  // The arc over `distance` at `angle` degrees under `g`.
  static Arc arc(float distance, float angle, float g);

  void start() override;

 private:
  eng::Sequence fly();
};

}  // namespace game
