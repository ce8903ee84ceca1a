#pragma once
// Archery and pellet shooting: with the crosshair on the board ahead it presses the
// action button whenever it can, to win; to lose it holds fire until the time is up.

#include "app/bot/BotStrategy.h"
#include "app/bot/SportsSight.h"
#include "engine/core/Engine.h"

namespace app::bot {

class SportsShoot : public BotStrategy {
 public:
  explicit SportsShoot(eng::Engine& engine) : engine_(engine), sight_(engine) {}
  bool act(const BotView& view, VirtualPlayer& hands, Goal goal) override;

 private:
  eng::Engine& engine_;
  SportsSight sight_;
};

}  // namespace app::bot
