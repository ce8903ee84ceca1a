#pragma once
// On remains: on start, `Object` appears 2 units above them with their rotation (a
// reward to pick up).

#include <string>

#include "engine/core/Component.h"

namespace game {

class ObjectOnDeath : public eng::Component {
 public:
  static constexpr float kRise = 2;

  std::string Object;  // template

  void start() override;
};

}  // namespace game
