#pragma once
// The parent gate and the settings panel, wherever they come up: the bot answers the
// gate as a grown-up does, reading the number in words from the question and typing
// it digit by digit, then OK; an open settings panel it closes, leaving the settings
// as they are.

#include <string>

#include "app/bot/BotStrategy.h"

namespace app::bot {

class ParentGateAnswers : public BotStrategy {
 public:
  bool act(const BotView& view, VirtualPlayer& hands, Goal goal) override;

 private:
  std::string typed_;  // digits pressed on the gate shown now
};

}  // namespace app::bot
