/*
 * Reads the rhythm pattern from the visible texts and clicks one button per call. It first maps
 * each button's caption to its object name, then takes the first pattern entry still black and
 * finds the button that says it.
 */
#include "app/bot/RhythmPresses.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "scenes/level/activities/ClassroomActivities.h"

namespace app::bot {

bool RhythmPresses::act(const BotView& view, VirtualPlayer& hands, Goal goal) {
  const auto& buttons = scenes::level::ClassroomActivities::rhythmButtons();
  for (const auto& b : buttons)
    if (!view.buttonInteractable(b)) return false;
  // Which button says which word, as a player reads them.
  std::map<std::string, std::string> buttonSaying;
  // This one list serves both passes, since it holds the captions and the pattern entries alike.
  const std::vector<eng::Text*> texts = eng::UiSystem::visibleTexts(engine_.scene());
  for (eng::Text* t : texts)
    if (const eng::GameObject* parent = t->gameObject().parent())
      if (std::find(buttons.begin(), buttons.end(), parent->name()) != buttons.end())
        buttonSaying[t->text] = parent->name();
  // The first entry still shown in black is the next press.
  for (eng::Text* t : texts) {
    const std::string& name = t->gameObject().name();
    // Entries of another colour are skipped, which is how the pattern advances without any state
    // kept here.
    if (name.rfind("ShowValue", 0) != 0 || t->color != eng::Color::black()) continue;
    auto said = buttonSaying.find(t->text);
    // A word that no caption carries is used as the button name itself.
    const std::string right = said == buttonSaying.end() ? t->text : said->second;
    if (goal == Goal::Win) return hands.clickButton(right);
    for (const auto& b : buttons)
      if (b != right) return hands.clickButton(b);
  }
  return false;
}

}  // namespace app::bot
