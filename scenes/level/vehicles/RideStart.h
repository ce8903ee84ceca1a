#pragma once
// On a bicycle level's set: the pupil rides, so the walking pupil and its on-foot
// controls stay out of the way while the set is up; while the bike controls are up,
// the minimap is too.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

namespace game {
class QuestManager;
}

namespace scenes::level {

class RideStart : public eng::Component {
 public:
  eng::Ref<game::QuestManager> director;
  eng::Ref<eng::GameObject> onFootControls;
  eng::Ref<eng::GameObject> bikeControls, minimap;

  void start() override;
  void update() override;
};

}  // namespace scenes::level
