#pragma once
// The target icons of the HUD (the director's `animals`, each named after the target
// it stands for): stacked down from the top in fixed steps when a level is set up,
// each showing its target's remaining count, and put away when the level is left.

#include <string>

namespace game {

class QuestManager;

class TargetIcons {
 public:
  explicit TargetIcons(QuestManager& qm) : qm_(qm) {}

  // Shows the icon of every target of the level, one step below the last.
  void show();
  // Writes `count` into the first icon named `name`.
  void showCount(const std::string& name, int count);
  // Hides every icon, empties its text and puts the stacking cursor back on top.
  void clear();

 private:
  QuestManager& qm_;
};

}  // namespace game
