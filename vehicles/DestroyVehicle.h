#pragma once
// A vehicle that can be destroyed once: Execute sets off the effect, shows the
// wrecked model, reports the original to the director and removes it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

namespace game {

class QuestManager;

class DestroyVehicle : public eng::Component {
 public:
  eng::Ref<QuestManager> QuestM;
  eng::Ref<eng::GameObject> OriginalModel, DestroyModel, DestroyPoint;
  std::string DestroyEffect;  // template
  bool DestroyOn = true;

  void Execute();
};

}  // namespace game
