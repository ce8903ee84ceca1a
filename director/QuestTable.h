#pragma once
// Reads the quest rows of the level scene from assets/data/quests.json:
//
//   { "quests": [ { "level": 0, "name": "...", "statement": "...",
//                   "kill": false, "reach": true, "eat": false,
//                   "targets": [ { "name": "...", "target": "Success", "amount": 1 } ] },
//                 ... ] }
//
// Rows are listed in level order ("level" must equal the row's position), each with
// a non-empty statement and at least one target with an amount of at least 1. A
// malformed table gives one error line naming the file and the row.

#include <filesystem>
#include <string>
#include <vector>

#include "director/Quests.h"

namespace game {

class QuestTable {
 public:
  struct Result {
    std::vector<Quests::AllQuests> rows;
    std::string error;  // empty when the table is good
    bool ok() const { return error.empty(); }
  };

  static constexpr const char* kFileName = "quests.json";

  // `source` names the table in error lines.
  static Result parse(const std::string& text, const std::string& source);
  static Result load(const std::filesystem::path& file);

  // The target names some component reports to the director: "Success" (every
  // activity's finish), "Arrow" and "pellet" (hits on a shooting board), "Meat" (the
  // collection chase). A quest target outside this list could never be counted.
  static const std::vector<std::string>& reportedTargets();
};

}  // namespace game
