#pragma once
// A summoning effect: when it starts, its shooter (named by the effect's projectile)
// gets a pet. A pet summoned before dies first; the new one appears at the effect,
// `additionY` higher, turned like the shooter, and follows the shooter as its master.
// The effect then goes.

#include <string>

#include "engine/core/Component.h"

namespace game {

class SpawnPetC : public eng::Component {
 public:
  std::string petPrefab;
  float additionY = 0.3f;

  void start() override;
};

}  // namespace game
