#pragma once
// A target board that always faces the pupil: on start it takes the last active
// object tagged "Player" and turns toward it every frame.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Target : public eng::Component {
 public:
  eng::Ref<eng::GameObject> player;

  void start() override;
  void update() override;
};

}  // namespace game
