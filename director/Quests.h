#pragma once
// The quest rows of the level scene, one per level number, and the current level's
// targets. setQuest copies a row's statement and targets into `quest`, `targets` and
// `Amount`; the director shares those two arrays, so counting down changes both.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class Quests : public eng::Component {
 public:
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

  std::vector<AllQuests> allQuests;

  std::shared_ptr<std::vector<std::string>> targets = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<std::vector<int>> Amount = std::make_shared<std::vector<int>>();
  std::string quest;
  std::string action;

  // Loads row `questId`; false (and "No further quests are added !" in the log) when
  // there is no such row, leaving the arrays as they were.
  bool setQuest(int questId);
  // The statement of row `questId`, or "" when there is none.
  std::string statementOf(int questId) const;
};

}  // namespace game
