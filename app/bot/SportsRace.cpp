#include "app/bot/SportsRace.h"

namespace app::bot {

bool SportsRace::act(const BotView& view, VirtualPlayer& hands, Goal goal) {
  if (!view.buttonInteractable("Left") || !view.buttonInteractable("Right")) return false;
  if (view.now() < nextTapAt_) return false;
  // A slow runner: one tap buys a second of running, then it stands for another.
  if (goal == Goal::Lose) nextTapAt_ = view.now() + 2;
  const bool right = sight_.shownHeight("Right") >= sight_.shownHeight("Left");
  return hands.clickButton(right ? "Right" : "Left");
}

}  // namespace app::bot
