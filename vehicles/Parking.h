#pragma once
// A parking bay reached by a vehicle or the pupil: a bay (tagged "Parking") is
// reported to the director as a finished target and removed, so it counts once; a
// "Particle" object is hidden.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

namespace game {

class QuestManager;

class Parking : public eng::Component {
 public:
  eng::Ref<QuestManager> QuestM;
  int levelno = 0;
  eng::Ref<eng::GameObject> Hero;

  void start() override;
  void onTriggerEnter(eng::GameObject& other) override;
};

}  // namespace game
