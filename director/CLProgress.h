#pragma once
// Progress writer beside the level director: after a level success it raises the
// progress counter of the category chosen for this run (or "Quest" when none was
// chosen) and keeps "SavedQuest" at the highest counter reached. Every step reads
// the stored value immediately before writing it. No counter passes the number of
// levels, however often the last level is replayed.

#include <string>

#include "engine/core/Component.h"

namespace game {

class CLProgress : public eng::Component {
 public:
  // With a category selected, `key` becomes that category's counter and
  // `currentLevel` its stored value; writes currentLevel + 1 under the key and raises
  // "SavedQuest" to it (logging "Proceed to level : N") when lower.
  void updateLevel(std::string key, int currentLevel);
  // Writes currentLevel + 1 under `key`, raises "SavedQuest" to it when lower and
  // answers the value now stored under `key`.
  int getUpdatedLevel(const std::string& key, int currentLevel);
  // "SavedQuest" = 0.
  void ResetData();

 private:
  void raiseSavedQuest(int value);
  // The level after `level`, never past the last level's successor.
  static int next(int level);
};

}  // namespace game
