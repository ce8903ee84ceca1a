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
  // What its answer follows from. Screen: only what the UI shows (buttons, texts,
  // their colours and flags, the scene), so one that passed without touching anything
  // is not asked again until the screen changes. World: also the 3D world, the clock
  // or its own turns, so it is asked on every frame the bot may act.
  enum class Needs { Screen, World };
  virtual Needs needs() const { return Needs::World; }
  // True when it acted this frame (the bot then waits before the next action).
  virtual bool act(const BotView& view, VirtualPlayer& hands, Goal goal) = 0;
};

}  // namespace app::bot
