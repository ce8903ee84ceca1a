/*
 * Writes level progress to the prefs: a counter per key, and the saved quest value that is raised
 * to a higher counter but not lowered by one. Both update methods compute the new counter with
 * next(), which bounds it to 0 through kLevelCount.
 */
#include "director/CLProgress.h"

#include <algorithm>

#include "director/CategorySelection.h"
#include "director/PrefKeys.h"
#include "director/SavedNumbers.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace game {

void CLProgress::updateLevel(std::string key, int currentLevel) {
  auto& selection = engine().service<CategorySelection>();
  const std::string category = selection.selectedKey();
  // A chosen category overrides both arguments, so the caller's key and level count only when
  // nothing is selected.
  if (!category.empty()) {
    key = category;
    currentLevel = SavedNumbers::progress(prefs(), key);
  }
  prefs().setInt(key, next(currentLevel));
  if (SavedNumbers::progress(prefs(), prefkeys::kSavedQuest) < prefs().getInt(key)) {
    prefs().setInt(prefkeys::kSavedQuest, prefs().getInt(key));
    log().write("Proceed to level : " + std::to_string(next(currentLevel)));
  }
  selection.checking = true;
}

int CLProgress::getUpdatedLevel(const std::string& key, int currentLevel) {
  prefs().setInt(key, next(currentLevel));
  // Passes the value read back from the prefs, after the write above, so the saved quest follows
  // what is stored.
  raiseSavedQuest(prefs().getInt(key));
  return prefs().getInt(key);
}

void CLProgress::ResetData() { prefs().setInt(prefkeys::kSavedQuest, 0); }

void CLProgress::raiseSavedQuest(int value) {
  value = std::min(value, SavedNumbers::kLevelCount);
  if (SavedNumbers::progress(prefs(), prefkeys::kSavedQuest) < value)
    prefs().setInt(prefkeys::kSavedQuest, value);
}

int CLProgress::next(int level) {
  // The saturating add keeps the largest int from overflowing before the clamp. Level 4 gives 5,
  // -5 gives 0, and kLevelCount stays kLevelCount.
  return std::clamp(SavedNumbers::addSaturated(level, 1), 0, SavedNumbers::kLevelCount);
}

}  // namespace game
