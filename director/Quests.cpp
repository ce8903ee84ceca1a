/*
 * Holds the quest rows and copies the chosen one into two parallel arrays, which countDown then
 * lowers while the rows keep their original amounts.
 */
#include "director/Quests.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game {

Quests::Quests() : Quests(std::make_shared<Names>(), std::make_shared<Counts>()) {}

// The public views are initialised first, so the pointers are copied there and moved only into the
// private members.
Quests::Quests(std::shared_ptr<Names> names, std::shared_ptr<Counts> counts)
    : targets(names), Amount(counts), names_(std::move(names)), counts_(std::move(counts)) {}

bool Quests::setQuest(int questId) {
  if (questId < 0 || questId >= int(allQuests.size())) {
    log().write("No further quests are added !");
    return false;
  }
  const AllQuests& row = allQuests[size_t(questId)];
  quest = row.statement;
  // Refilled in place, because replacing the arrays would leave other holders viewing the old
  // level.
  names_->clear();
  counts_->clear();
  for (const Kill& k : row.targets) {
    names_->push_back(k.target);
    counts_->push_back(k.amount);
  }
  return true;
}

std::string Quests::statementOf(int questId) const {
  if (questId < 0 || questId >= int(allQuests.size())) return {};
  return allQuests[size_t(questId)].statement;
}

std::vector<size_t> Quests::countDown(const std::string& name) {
  std::vector<size_t> lowered;
  const size_t n = std::min(names_->size(), counts_->size());
  for (size_t i = 0; i < n; ++i) {
    // Duplicates all count: "Success" with counts 1, 0, 2 becomes 0, 0, 1 and returns indices 0
    // and 2.
    if ((*names_)[i] != name || (*counts_)[i] <= 0) continue;
    --(*counts_)[i];
    lowered.push_back(i);
  }
  return lowered;
}

}  // namespace game
