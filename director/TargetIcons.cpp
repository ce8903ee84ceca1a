/*
 * Matches the director's icons to its targets by object name and stacks the matches through the
 * shared pivotPoint. show() moves that cursor and only clear() resets it, so a second show()
 * without clear() continues below the first stack.
 */
#include "director/TargetIcons.h"

#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "engine/core/GameObject.h"

namespace game {

using R = SceneRefs;

void TargetIcons::show() {
  const auto& names = *qm_.target;
  const auto& counts = *qm_.Amount;
  for (auto& icon : qm_.animals) {
    if (!icon) continue;
    // Names and counts pair by index; entries beyond the shorter list are ignored.
    for (size_t j = 0; j < names.size() && j < counts.size(); ++j) {
      if (names[j] != icon->name()) continue;
      icon->setActive(true);
      eng::Vec3 p = icon->transform().localPosition();
      // The stack follows the order of animals; x is kept and z becomes 0.
      icon->transform().setLocalPosition({p.x, qm_.pivotPoint - QuestManager::kIconStep, 0});
      qm_.pivotPoint -= QuestManager::kIconStep;
      R::writeText(icon.get(), std::to_string(counts[j]));
    }
  }
}

void TargetIcons::showCount(const std::string& name, int count) {
  for (auto& icon : qm_.animals) {
    if (icon && icon->name() == name) {
      R::writeText(icon.get(), std::to_string(count));
      return;
    }
  }
}

void TargetIcons::clear() {
  for (auto& icon : qm_.animals) {
    R::setShown(icon, false);
    R::writeText(icon.get(), "");
  }
  qm_.pivotPoint = QuestManager::kPivotStart;
}

}  // namespace game
