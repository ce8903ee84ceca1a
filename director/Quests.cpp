#include "director/Quests.h"

#include "engine/core/Log.h"

namespace game {

bool Quests::setQuest(int questId) {
  if (questId < 0 || questId >= int(allQuests.size())) {
    log().write("No further quests are added !");
    return false;
  }
  const AllQuests& row = allQuests[size_t(questId)];
  quest = "" + row.statement;
  // New arrays, so a director still holding the previous level's keeps them intact.
  auto newTargets = std::make_shared<std::vector<std::string>>();
  auto newAmount = std::make_shared<std::vector<int>>();
  for (const Kill& k : row.targets) {
    newTargets->push_back(k.target);
    newAmount->push_back(k.amount);
  }
  targets = std::move(newTargets);
  Amount = std::move(newAmount);
  return true;
}

std::string Quests::statementOf(int questId) const {
  if (questId < 0 || questId >= int(allQuests.size())) return {};
  return allQuests[size_t(questId)].statement;
}

}  // namespace game
