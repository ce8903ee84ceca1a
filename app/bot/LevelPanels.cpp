/*
 * Presses at most one panel button per call, trying the info box first, and returns false when
 * neither is pressable.
 */
#include "app/bot/LevelPanels.h"

namespace app::bot {

bool LevelPanels::act(const BotView& view, VirtualPlayer& hands, Goal /*goal*/) {
  if (view.buttonInteractable("infoBoxOk")) return hands.clickButton("infoBoxOk");
  if (view.buttonInteractable("hideSuccessStartNext")) return hands.clickButton("hideSuccessStartNext");
  return false;
}

}  // namespace app::bot
