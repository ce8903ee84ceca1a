#pragma once
// One small piece of play the bot knows: it looks at the screen and, when it
// recognises its situation, acts through the virtual player's hands.

#include "app/VirtualPlayer.h"
#include "app/bot/BotView.h"

namespace app::bot {

enum class Goal { Win, Lose };

class BotStrategy {
 public:
  virtual ~BotStrategy() = default;
  // True when it acted this frame (the bot then waits before the next action).
  virtual bool act(const BotView& view, VirtualPlayer& hands, Goal goal) = 0;
};

}  // namespace app::bot
