#pragma once
// The game's side of the status kit's death handling, beside the status component:
// a character tagged "Player" that dies fails the level (the director's GameOver);
// any other character is reported to the director's targetKilled, which counts it by
// name, and then sets the director's `count`. It also revives the character for the
// game-over panel's Revive button.

#include "director/PlayerStatus.h"
#include "engine/core/Component.h"

namespace eng {
class CharacterStatus;
}

namespace game {

class DeathReport : public eng::Component, public PlayerStatus {
 public:
  void awake() override;
  void revive() override;

 private:
  void died(eng::CharacterStatus& status);
  bool subscribed_ = false;
};

}  // namespace game
