#pragma once
// Switches two props of a level on as it starts (the toy engine and the first train
// car of the play corner).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class QuestManager;

class OnoffObjectsLevel : public eng::Component {
 public:
  eng::Ref<QuestManager> QuestM;  // found on start
  eng::Ref<eng::GameObject> InsideObjectEngine, InsideObjectTrain1;

  void start() override;
};

}  // namespace game
