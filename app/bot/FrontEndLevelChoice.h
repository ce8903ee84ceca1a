#pragma once
// The level selection: on the category chooser it picks the school category; on a
// category's level panel it presses the open icon furthest along, which is the next
// level to play (after a success the scene comes back on that panel, so the road
// goes on level by level).

#include <string>

#include "app/bot/BotStrategy.h"

namespace app::bot {

class FrontEndLevelChoice : public BotStrategy {
 public:
  explicit FrontEndLevelChoice(std::string categoryButton = "showlevelpanelSchool")
      : categoryButton_(std::move(categoryButton)) {}

  Needs needs() const override { return Needs::Screen; }
  bool act(const BotView& view, VirtualPlayer& hands, Goal goal) override;

  // The icon number in a level icon's button name ("setLevelSchool4" is 4), or -1.
  static int iconNumber(const std::string& buttonName);

 private:
  std::string categoryButton_;
};

}  // namespace app::bot
