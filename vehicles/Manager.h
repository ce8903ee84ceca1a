#pragma once
// On a car: the scene object that carries the level director and its goal
// component, for the car's own trigger reactions (CarControl).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

namespace game {

class Manager : public eng::Component {
 public:
  eng::Ref<eng::GameObject> gameManager;
};

}  // namespace game
