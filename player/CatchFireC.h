#pragma once
// On a projectile that sets what it hits alight: the first hit (catchFire) spawns
// the `fire` template `raise` units above the target and pins it to the target so it
// moves along; later hits of the same projectile light nothing more.

#include <string>

#include "engine/core/Component.h"

namespace game {

class CatchFireC : public eng::Component {
 public:
  std::string fire;
  bool allowFire = true;
  float raise = 3;

  void catchFire(eng::GameObject& target);
};

}  // namespace game
