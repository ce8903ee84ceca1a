#pragma once
// The lab's formula quiz, played as a pupil who knows the formulas: on the open lab
// table it presses "Formula quiz"; with a question on the formula panel it finds the
// compound in the formula table and presses the bottle buttons of its two elements
// to win, or one right and one wrong bottle to lose.

#include <map>
#include <set>
#include <string>

#include "app/bot/BotStrategy.h"
#include "engine/core/Engine.h"

namespace app::bot {

class FormulaAnswers : public BotStrategy {
 public:
  explicit FormulaAnswers(eng::Engine& engine);
  Needs needs() const override { return Needs::Screen; }
  bool act(const BotView& view, VirtualPlayer& hands, Goal goal) override;

  // The bottle to press among the `shown` bottle labels for the goal (empty for none).
  static std::string choose(const std::set<std::string>& elements, const std::vector<std::string>& shown,
                            Goal goal);

 private:
  std::map<std::string, std::set<std::string>> elements_;  // question -> its two elements
};

}  // namespace app::bot
