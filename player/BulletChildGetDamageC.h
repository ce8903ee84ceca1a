#pragma once
// On a child hit volume of an effect: on start it takes its master's total damage
// and shooter side into its own projectile and shares the master's hit list, so the
// child hurts like its parent and a character is hurt once by the whole effect.

#include "engine/core/Component.h"

namespace game {

class BulletChildGetDamageC : public eng::Component {
 public:
  eng::Ref<eng::GameObject> master;

  void start() override;
};

}  // namespace game
