#include "director/CLProgress.h"

#include "director/CategorySelection.h"
#include "director/PrefKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace game {

void CLProgress::updateLevel(std::string key, int currentLevel) {
  auto& selection = engine().service<CategorySelection>();
  const std::string category = selection.selectedKey();
  if (!category.empty()) {
    key = category;
    currentLevel = prefs().getInt(key);
  }
  prefs().setInt(key, currentLevel + 1);
  if (prefs().getInt(prefkeys::kSavedQuest) < prefs().getInt(key)) {
    prefs().setInt(prefkeys::kSavedQuest, prefs().getInt(key));
    log().write("Proceed to level : " + std::to_string(currentLevel + 1));
  }
  selection.checking = true;
}

int CLProgress::getUpdatedLevel(const std::string& key, int currentLevel) {
  prefs().setInt(key, currentLevel + 1);
  raiseSavedQuest(prefs().getInt(key));
  return prefs().getInt(key);
}

void CLProgress::ResetData() { prefs().setInt(prefkeys::kSavedQuest, 0); }

void CLProgress::raiseSavedQuest(int value) {
  if (prefs().getInt(prefkeys::kSavedQuest) < value) prefs().setInt(prefkeys::kSavedQuest, value);
}

}  // namespace game
