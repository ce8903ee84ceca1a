#pragma once
// The quest rows of the level scene, one per level number, and the current level's
// targets. setQuest copies a row's statement and targets into `quest`, `targets` and
// `Amount`. The two arrays are this component's own: others (the director's `target`
// and `Amount`) see them read-only, and a count goes down only through countDown.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class Quests : public eng::Component {
 public:
  using Names = std::vector<std::string>;
  using Counts = std::vector<int>;

  // One target entry of a row: the name the activity reports and how often.
  struct Kill {
    std::string name;    // label for the designer
    std::string target;  // what the activity reports, e.g. "Success"
    int amount = 0;
  };
  // One quest row. kill / reach / eat are designer labels, not read by the game.
  struct AllQuests {
    std::string name;
    std::string statement;
    bool kill = false;
    bool reach = false;
    bool eat = false;
    std::vector<Kill> targets;
  };

  Quests();

  std::vector<AllQuests> allQuests;

  // The current level's target names and remaining counts (same index). The views
  // stay the same objects for the component's life; setQuest refills them.
  const std::shared_ptr<const Names> targets;
  const std::shared_ptr<const Counts> Amount;
  std::string quest;
  std::string action;

  // Loads row `questId`; false (and "No further quests are added !" in the log) when
  // there is no such row, leaving the arrays as they were.
  bool setQuest(int questId);
  // The statement of row `questId`, or "" when there is none.
  std::string statementOf(int questId) const;
  // Lowers by one every count above 0 whose target is `name`; the indices lowered.
  // A count never goes below 0; a name that matches no target changes nothing.
  std::vector<size_t> countDown(const std::string& name);

 private:
  Quests(std::shared_ptr<Names> names, std::shared_ptr<Counts> counts);

  std::shared_ptr<Names> names_;
  std::shared_ptr<Counts> counts_;
};

}  // namespace game
