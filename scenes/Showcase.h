#pragma once
// The pupils on show in the player selection turn slowly on the spot, like on a
// turntable, so a child sees the outfit being chosen from every side.

#include <vector>

#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace scenes {

class Showcase {
 public:
  static void turntable(eng::Scene& scene, const std::vector<eng::Ref<eng::GameObject>>& pupils);
};

}  // namespace scenes
