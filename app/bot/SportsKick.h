#pragma once
// The football shoot-out: to win it moves the aim marker to the side of the goal the
// keeper is not on, close to that post, and kicks with the bar on the green band; to
// lose it keeps the marker on the keeper and kicks on the band, so every kick is saved.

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
