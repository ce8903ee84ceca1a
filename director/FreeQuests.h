#pragma once
// Side quests of free play: StartFreeQuest(4) writes its hint into the side
// notifier's text; other quests have no hint.

#include <vector>

#include "engine/core/Component.h"

namespace game {

class FreeQuests : public eng::Component {
 public:
  static constexpr const char* kSleepHint = "Go Sleep to get Baby Wolf";

  eng::Ref<eng::GameObject> sideNotifier;
  std::vector<int> FreeQuestVar = std::vector<int>(4, 0);

  void StartFreeQuest(int quest);
};

}  // namespace game
