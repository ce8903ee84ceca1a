#pragma once
// The race bicycle's rider as the start countdown sees it: at "GO" it starts moving.

namespace game {

class RaceBike {
 public:
  virtual ~RaceBike() = default;
  bool moving = false;
};

}  // namespace game
