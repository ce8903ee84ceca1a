#pragma once
// Keeps the on-foot controls hidden while the ride cutscene (BikeCutscene) runs.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

namespace game {

class ControllsOff : public eng::Component {
 public:
  eng::Ref<eng::GameObject> Player;  // carries BikeCutscene
  eng::Ref<eng::GameObject> Joystick, PlayerCfpp, Singlefire, Multiplefire;

  void update() override;
};

}  // namespace game
