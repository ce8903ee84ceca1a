#pragma once
// Two trigger rules on the pupil: a volume tagged "LevelSelection" opens the
// director's level selection panel; a "Door" is hidden and counted as a finished
// target.

#include "engine/core/Component.h"

namespace game {

class QuestManager;

class PlayerCollisionOtherObjects : public eng::Component {
 public:
  eng::Ref<QuestManager> director;  // found on start

  void start() override;
  void onTriggerEnter(eng::GameObject& other) override;
};

}  // namespace game
