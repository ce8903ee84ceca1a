#pragma once
// The rhythm classes: while the pattern panel is up it reads the three shown button
// names and their colours (a press turns its name green or red) and presses the next
// one still in black, in time, to win; to lose it presses a wrong button instead.

#include "app/bot/BotStrategy.h"
#include "engine/core/Engine.h"

namespace app::bot {

class RhythmPresses : public BotStrategy {
 public:
  explicit RhythmPresses(eng::Engine& engine) : engine_(engine) {}
  Needs needs() const override { return Needs::Screen; }
  bool act(const BotView& view, VirtualPlayer& hands, Goal goal) override;

 private:
  eng::Engine& engine_;
};

}  // namespace app::bot
