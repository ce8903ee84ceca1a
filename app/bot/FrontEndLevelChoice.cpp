/*
 * Picks one button to press on the level selection scene, preferring level icons over the category
 * button.
 */
#include "app/bot/FrontEndLevelChoice.h"

#include <cctype>

#include "director/SceneNames.h"

namespace app::bot {

// Reads the digits at the end of the name, never going back into the prefix: "setLevelSchool12"
// gives 12, and a name with no trailing digits gives -1.
int FrontEndLevelChoice::iconNumber(const std::string& name) {
  static const std::string prefix = "setLevel";
  if (name.rfind(prefix, 0) != 0) return -1;
  size_t end = name.size(), begin = end;
  while (begin > prefix.size() && std::isdigit(static_cast<unsigned char>(name[begin - 1]))) --begin;
  if (begin == end) return -1;
  return std::stoi(name.substr(begin));
}

bool FrontEndLevelChoice::act(const BotView& view, VirtualPlayer& hands, Goal /*goal*/) {
  if (view.sceneName() != scenes::kLevelSelection) return false;
  std::string best;
  int bestNumber = -1;
  for (const std::string& name : view.visibleButtonNames()) {
    const int n = iconNumber(name);
    // Starting from -1 rejects names that aren't icons; a locked icon is passed over however high
    // its number.
    if (n > bestNumber && view.buttonInteractable(name)) {
      bestNumber = n;
      best = name;
    }
  }
  if (bestNumber >= 0) return hands.clickButton(best);
  if (view.buttonInteractable(categoryButton_)) return hands.clickButton(categoryButton_);
  return false;
}

}  // namespace app::bot
