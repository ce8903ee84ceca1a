/*
 * Turns the chosen category text into three flags and back into a progress key. select() assigns
 * each flag by comparison, so a new choice clears the previous one.
 */
#include "director/CategorySelection.h"

#include "director/PrefKeys.h"

namespace game {

void CategorySelection::select(const std::string& category) {
  modelselected = category;
  sports = category == prefkeys::kSport;
  school = category == prefkeys::kSchool;
  archer = category == prefkeys::kArcher;
}

std::string CategorySelection::selectedKey() const {
  if (sports) return prefkeys::kSport;
  if (school) return prefkeys::kSchool;
  if (archer) return prefkeys::kArcher;
  return {};
}

}  // namespace game
