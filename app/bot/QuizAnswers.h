#pragma once
// The quiz lessons, played as a pupil who knows the answers: when a question is on the
// board and its answer buttons can be pressed, it finds the shown question (its text
// and its four answers) in the lesson's table and presses the right answer to win, or
// a wrong one to lose. The board quiz uses the question table; GuessAnswers the
// picture table with the guessing panel's buttons.

#include <optional>
#include <string>
#include <vector>

#include "app/bot/BotStrategy.h"
#include "engine/core/Engine.h"

namespace app::bot {

class QuizAnswers : public BotStrategy {
 public:
  struct Known {
    std::string question;
    std::vector<std::string> options;  // A to D
    std::string answer;
  };

  // The board quiz with the questions of assets/data.
  explicit QuizAnswers(eng::Engine& engine);
  Needs needs() const override { return Needs::Screen; }
  bool act(const BotView& view, VirtualPlayer& hands, Goal goal) override;

  // Which button of the shown options to press for the goal; empty when the question
  // is not known.
  static std::optional<int> choose(const std::vector<Known>& known, const std::string& question,
                                   const std::vector<std::string>& shown, Goal goal);

  // The known questions of a content table.
  template <class Row>
  static std::vector<Known> knownFrom(const std::vector<Row>& rows) {
    std::vector<Known> out;
    for (const Row& r : rows)
      if (!r.Ques.empty()) out.push_back({r.Ques, {r.OptionA, r.OptionB, r.OptionC, r.OptionD}, r.Answer});
    return out;
  }

 protected:
  QuizAnswers(eng::Engine& engine, std::vector<Known> known, std::string questionText,
              std::string buttonSuffix);

 private:
  eng::Engine& engine_;
  std::vector<Known> known_;
  std::string questionText_;
  std::string suffix_;
};

}  // namespace app::bot
