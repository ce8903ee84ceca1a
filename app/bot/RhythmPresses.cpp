#include "app/bot/RhythmPresses.h"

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
  // The first entry still shown in black is the next press.
  for (eng::Text* t : eng::UiSystem::visibleTexts(engine_.scene())) {
    const std::string& name = t->gameObject().name();
    if (name.rfind("ShowValue", 0) != 0 || t->color != eng::Color::black()) continue;
    if (goal == Goal::Win) return hands.clickButton(t->text);
    for (const auto& b : buttons)
      if (b != t->text) return hands.clickButton(b);
  }
  return false;
}

}  // namespace app::bot
