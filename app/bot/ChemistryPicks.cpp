/*
 * Matches the notify strip's text against known lines, picks an object by goal and taps it,
 * passing when no line matches or the tap fails.
 */
#include "app/bot/ChemistryPicks.h"

namespace app::bot {

bool ChemistryPicks::act(const BotView& view, VirtualPlayer& hands, Goal goal) {
  auto line = view.textOf("NotifyText");
  if (!line) return false;
  std::string target;
  if (*line == view.say("lab.selectHcl")) target = goal == Goal::Win ? "Hcl" : "Copper";
  // Winning taps Iodine first, then Zinc, and so on; each attempt advances the turn, even a failed
  // one.
  if (*line == view.say("lab.selectIodineZinc"))
    target = goal == Goal::Win ? ((turn_++ % 2) ? "Zinc" : "Iodine") : "Sulphur";
  if (*line == view.say("lab.addWater")) target = "WaterObject";
  if (target.empty()) return false;
  std::string why;
  return hands.tapObject(target, why);
}

}  // namespace app::bot
