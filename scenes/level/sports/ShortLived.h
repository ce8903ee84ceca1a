#pragma once
// Removes its object a moment after it appears: hit effects spawned per hit.

#include "engine/core/Component.h"

namespace scenes::level {

class ShortLived : public eng::Component {
 public:
  double seconds = 0.6;

  void start() override;
};

}  // namespace scenes::level
