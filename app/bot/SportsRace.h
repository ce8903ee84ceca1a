#pragma once
// The running race: the button to tap next is the large one. To win it taps it every
// moment; to lose it taps only every couple of seconds, so the others arrive first.

#include "app/bot/BotStrategy.h"
#include "app/bot/SportsSight.h"
#include "engine/core/Engine.h"

namespace app::bot {

class SportsRace : public BotStrategy {
 public:
  explicit SportsRace(eng::Engine& engine) : engine_(engine), sight_(engine) {}
  bool act(const BotView& view, VirtualPlayer& hands, Goal goal) override;

 private:
  eng::Engine& engine_;
  SportsSight sight_;
  double nextTapAt_ = 0;
};

}  // namespace app::bot
