#pragma once
// Removes its object `duration` seconds after it starts, leaving a copy of the
// `Effect` template (when named) where it stood, at the same moment.

#include <string>

#include "engine/core/Component.h"

namespace game {

class DestroyObjectC : public eng::Component {
 public:
  float duration = 1.5f;
  std::string Effect;

  void start() override;
};

}  // namespace game
