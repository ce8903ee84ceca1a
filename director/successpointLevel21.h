#pragma once
// The race goal: the first racer to arrive decides. The pupil (tagged "Player")
// arriving first reports "Success" as a goal point does; an opponent (tagged
// "Enemy") arriving first stops its bicycle rider and fails the level a second
// later. Either outcome locks the other out, and each happens at most once.

#include "engine/core/Component.h"

namespace game {

class QuestManager;

class successpointLevel21 : public eng::Component {
 public:
  eng::Ref<QuestManager> questM;
  bool isSuccess = true;
  bool isFail = true;

  void start() override;
  void onTriggerEnter(eng::GameObject& other) override;

 private:
  eng::Sequence fail();
};

}  // namespace game
