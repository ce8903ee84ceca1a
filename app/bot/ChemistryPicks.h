#pragma once
// The chemistry practical: it follows the teacher's lines in the notify strip and
// touches the bottles they name ("Select Hcl", "Select iodine and Zinc", "Now Put
// Some Water") where they appear on screen; to lose it touches a bottle no line asks
// for.

#include "app/bot/BotStrategy.h"

namespace app::bot {

class ChemistryPicks : public BotStrategy {
 public:
  bool act(const BotView& view, VirtualPlayer& hands, Goal goal) override;

 private:
  int turn_ = 0;  // alternates between the two bottles of step 2
};

}  // namespace app::bot
