/*
 * Compares the power bar's handle with its band on each call and clicks BallHit when the goal's
 * condition holds.
 */
#include "app/bot/SportsThrow.h"

namespace app::bot {

bool SportsThrow::act(const BotView& view, VirtualPlayer& hands, Goal goal) {
  if (!view.buttonInteractable("BallHit")) return false;
  auto bar = sight_.bar("ThrowPowerBar");
  if (!bar) return false;
  const float width = bar->bandMax - bar->bandMin;
  // For a band of 0.6 to 0.8, winning needs 0.65 to 0.75, and losing needs below 0.4 or above 1.0.
  const bool now = goal == Goal::Win ? bar->onBand(width / 4)
                                     : (bar->value > bar->bandMax + 0.2f || bar->value < bar->bandMin - 0.2f);
  return now && hands.clickButton("BallHit");
}

}  // namespace app::bot
