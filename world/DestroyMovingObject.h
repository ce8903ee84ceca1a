#pragma once
// A mover that cleans up after itself: its object is removed 15 s after it starts
// (a train or car that has long left the view).

#include "engine/core/Component.h"

namespace game {

class DestroyMovingObject : public eng::Component {
 public:
  static constexpr double kLifetime = 15;

  void start() override;
};

}  // namespace game
