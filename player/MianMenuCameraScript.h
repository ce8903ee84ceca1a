#pragma once
// The main menu's turntable: the camera circles the showcased character at 20
// degrees per second about the vertical through it. Attack() (a menu button) plays
// each showcase model's power animation.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class MianMenuCameraScript : public eng::Component {
 public:
  static constexpr float kDegreesPerSecond = 20;

  eng::Ref<eng::GameObject> cam;
  eng::Ref<eng::GameObject> player;
  std::vector<eng::Ref<eng::GameObject>> Models;
  std::vector<std::string> PowerAnim;

  void Attack();
  void update() override;
};

}  // namespace game
