#pragma once
// The football shoot-out: to win it parks the aim marker just inside the goal's
// left-hand post and kicks with the bar on the green band while the keeper is pacing
// on the far half; to lose it keeps the marker on the keeper and kicks on the band,
// so every kick is saved.

#include "app/bot/BotStrategy.h"
#include "app/bot/SportsSight.h"
#include "engine/core/Engine.h"

namespace app::bot {

class SportsKick : public BotStrategy {
 public:
  explicit SportsKick(eng::Engine& engine) : engine_(engine), sight_(engine) {}
  bool act(const BotView& view, VirtualPlayer& hands, Goal goal) override;

 private:
  eng::Engine& engine_;
  SportsSight sight_;
};

}  // namespace app::bot
