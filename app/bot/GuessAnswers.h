#pragma once
// The picture lessons (animals, birds, colours), played as QuizAnswers plays the board
// quiz, with the picture table and the guessing panel's answer buttons.

#include "app/bot/QuizAnswers.h"

namespace app::bot {

class GuessAnswers : public QuizAnswers {
 public:
  explicit GuessAnswers(eng::Engine& engine);
};

}  // namespace app::bot
