#pragma once
// The swimming race: to win it dives, strokes left and right in turn, and swipes left
// across the upper screen when the turn prompt shows; to lose it never dives in.

#include "app/bot/BotStrategy.h"
#include "app/bot/SportsSight.h"
#include "engine/core/Engine.h"

namespace app::bot {

class SportsSwim : public BotStrategy {
 public:
  explicit SportsSwim(eng::Engine& engine) : engine_(engine), sight_(engine) {}
  bool act(const BotView& view, VirtualPlayer& hands, Goal goal) override;

 private:
  eng::Engine& engine_;
  SportsSight sight_;
  bool lastRight_ = false;
  bool swiping_ = false;
  int touchId_ = 900;
};

}  // namespace app::bot
