#pragma once
// On the fan-of-arrows projectile: FireArrow sends, 0.05 s later, one extra arrow
// from each of its launch points, each turned like its point and hurting like the
// arrow that carries them.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class MultipleBowArrow : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> AttackPoint;
  std::string skillPrefab;

  void FireArrow();

 private:
  eng::Sequence Fire();
};

}  // namespace game
