#pragma once
// A touchable chemical of the practical: when picked, Execute() switches on the
// animation controller of `Object` (its pouring animation). No Object, or no
// controller on it, plays nothing.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class Chemical : public eng::Component {
 public:
  eng::Ref<eng::GameObject> Object;

  void Execute();
};

}  // namespace game
