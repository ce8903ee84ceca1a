#pragma once
// A list of scene objects kept together for a drawing corner (the props a scene
// shows beside its board); it has no behaviour of its own.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class DrawLine : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> Objects;
};

}  // namespace game
