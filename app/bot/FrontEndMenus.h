#pragma once
// The front end's menus on the way to a level: accepts the privacy notice, shuts an
// exit dialog opened by mistake, presses Play on the main menu once it shows, and
// Play on the player selection screen with the pupil shown there.

#include "app/bot/BotStrategy.h"

namespace app::bot {

class FrontEndMenus : public BotStrategy {
 public:
  Needs needs() const override { return Needs::Screen; }
  bool act(const BotView& view, VirtualPlayer& hands, Goal goal) override;
};

}  // namespace app::bot
