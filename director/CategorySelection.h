#pragma once
// The category chosen in the level selection scene, kept for the whole run: it
// outlives scene loads and decides which progress counter a level success raises.
// One record per engine (engine.service<CategorySelection>()), so a fresh engine is
// a fresh run and nothing lives in a global. The level selection's CLManager owns
// these values; everything else reads them here.

#include <optional>
#include <string>

namespace eng {
class Engine;
}

namespace game {

class CategorySelection {
 public:
  explicit CategorySelection(eng::Engine&) {}

  // The category text ("sport", "school", "archer"); empty until one is chosen.
  std::optional<std::string> modelselected;
  // Which category is selected; at most one is true.
  bool sports = false;
  bool school = false;
  bool archer = false;
  // Cleared when a category is chosen, set by each level success; not read.
  bool checking = false;

  // Selects exactly one category by its text; any other text clears all three.
  void select(const std::string& category);
  // The progress key of the selected category, in the order sport, school, archer;
  // empty when none is selected.
  std::string selectedKey() const;
};

}  // namespace game
