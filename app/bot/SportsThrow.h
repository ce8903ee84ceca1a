#pragma once
// The ball throw: while the throw button is up it watches the power bar and throws
// with the handle in the middle of the green band to win, far off it to lose.

#include "app/bot/BotStrategy.h"
#include "app/bot/SportsSight.h"
#include "engine/core/Engine.h"

namespace app::bot {

class SportsThrow : public BotStrategy {
 public:
  explicit SportsThrow(eng::Engine& engine) : engine_(engine), sight_(engine) {}
  bool act(const BotView& view, VirtualPlayer& hands, Goal goal) override;

 private:
  eng::Engine& engine_;
  SportsSight sight_;
};

}  // namespace app::bot
