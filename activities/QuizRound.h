#pragma once
// The answer flow both quizzes play (MultipleChoice on the white board, AnimalGuess
// with a picture per question): draw a question of the level's slice and put it on
// the board, reveal the four answers, judge a pressed answer (mark, sound, count),
// then the next question 2 s later, or the outcome: enough right answers report
// "Success" to the director 1 s later; the last allowed question without that closes
// the panel and calls the director's GameOver 2 s later.
//
// The round works on the quiz's own fields (its board, counts, sounds, teachers),
// which keep the names the other components use. What differs stays with each quiz:
// its answer volume (kAnswerVolume), its log words (kLogName, kItem), the director's
// panel it closes (panel()), what an answer also changes (marked()) and what a
// question also shows (a picture, the hinted answers back).

#include <string>

#include "engine/core/Sequence.h"

namespace game {

template <class Quiz>
class QuizRound {
 public:
  explicit QuizRound(Quiz& quiz) : quiz_(quiz) {}

  // A fresh index of [min, max), or -1 (said in the log) when the slice has none.
  int draw(int min, int max);
  // Draws the next question and writes its number, text and the two counts; the
  // answer slots are left empty. False when no question could be drawn.
  bool ask();
  // Reveals the current question's answers, then lets the buttons be pressed.
  void reveal();
  // Answer button `button` (0 to 3) pressed: judges the text on it, or `option` when
  // the board has no such slot.
  void select(int button, const std::string& option);
  // Judges `answer` against the current question, shown beside `button`.
  void judge(const std::string& answer, int button);

 private:
  void mark(bool right, int button);
  eng::Sequence nextQuestion();
  eng::Sequence success();
  eng::Sequence failure();

  Quiz& quiz_;
};

}  // namespace game
