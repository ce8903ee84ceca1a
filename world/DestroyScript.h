#pragma once
// A short-lived blast: its object is removed 1 s after it starts, and until then any
// collider tagged "Enemy" that enters its volume dies.

#include "engine/core/Component.h"

namespace game {

class DestroyScript : public eng::Component {
 public:
  static constexpr double kLifetime = 1;

  void start() override;
  void onTriggerEnter(eng::GameObject& other) override;
};

}  // namespace game
