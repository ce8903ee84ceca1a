#pragma once
// After `delay` seconds its object is switched off, or removed when `destroy` is set.

#include "engine/core/Component.h"

namespace game {

class DisableObjectC : public eng::Component {
 public:
  float delay = 3;
  bool destroy = false;

  void start() override;

 private:
  eng::Sequence run();
};

}  // namespace game
