#pragma once
// The level's own panels: confirms the info box that ends every intro, and on the
// success box presses next (the road goes on to the next level). On the game-over
// panel it stops: losing was the goal, or winning failed and a person should look.

#include "app/bot/BotStrategy.h"

namespace app::bot {

class LevelPanels : public BotStrategy {
 public:
  Needs needs() const override { return Needs::Screen; }
  bool act(const BotView& view, VirtualPlayer& hands, Goal goal) override;
};

}  // namespace app::bot
