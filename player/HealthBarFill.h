#pragma once
// The meeting point where the friend "Arrisa" joins the pupil: when she enters this
// volume, "ok" is logged, her follow AI takes the pupil (`Hero`) as its target and
// may follow, her map marker goes off and the director counts her as a finished
// target.

#include "engine/core/Component.h"

namespace game {

class QuestManager;

class HealthBarFill : public eng::Component {
 public:
  static constexpr const char* kFriendName = "Arrisa";

  eng::Ref<eng::GameObject> Hero;
  eng::Ref<QuestManager> director;

  void start() override;
  void onTriggerEnter(eng::GameObject& other) override;
};

}  // namespace game
