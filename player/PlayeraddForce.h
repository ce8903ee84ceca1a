#pragma once
// What the smash does to loose things: while the pupil's SmashEffect smashes, a
// physics body tagged "PickUp" that enters the pupil's trigger volume gets gravity,
// stops being kinematic and is knocked away with an impulse of 20 along the pupil's
// facing; it is removed 10 s later.

#include "engine/core/Component.h"

namespace game {

class PlayeraddForce : public eng::Component {
 public:
  static constexpr float kKnock = 20;
  static constexpr double kRemoveAfter = 10;

  float Speed = 0;
  bool Swimming = false;

  void start() override;
  void onTriggerEnter(eng::GameObject& other) override;
};

}  // namespace game
