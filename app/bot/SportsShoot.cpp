/*
 * Clicks OnAction on any call where winning is the goal and both crosshair and button are
 * available.
 */
#include "app/bot/SportsShoot.h"

namespace app::bot {

bool SportsShoot::act(const BotView& view, VirtualPlayer& hands, Goal goal) {
  if (goal != Goal::Win || !sight_.shown("Crosshair") || !view.buttonInteractable("OnAction")) return false;
  return hands.clickButton("OnAction");
}

}  // namespace app::bot
