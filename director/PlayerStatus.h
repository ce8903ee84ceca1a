#pragma once
// The pupil's status as the game-over panel's Revive button needs it.

namespace game {

class PlayerStatus {
 public:
  virtual ~PlayerStatus() = default;
  virtual void revive() = 0;
};

}  // namespace game
