#pragma once
// On a reward: on start, the pupil (`player`, else the object tagged "Player") gains
// `expGain` experience through its status component.

#include "engine/core/Component.h"

namespace game {

class GainEXPC : public eng::Component {
 public:
  int expGain = 20;
  eng::Ref<eng::GameObject> player;

  void start() override;
};

}  // namespace game
