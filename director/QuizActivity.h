#pragma once
// What the level director needs from the multiple-choice quiz on its object: the
// level's settings, the hint set-up, and the first question when the board is touched.
// The quiz component implements this beside eng::Component; the director finds it by
// this type on its own object and skips every call when there is none.

#include <string>

namespace game {

class QuizActivity {
 public:
  virtual ~QuizActivity() = default;
  virtual void Setting(int MaxTryNumber1, int CorrectAnswerToSuccess1, int MinRange1, int MaxRange1) = 0;
  virtual void checkingnumberofhint(const std::string& subject) = 0;
  virtual void hintoff() = 0;
  virtual void Question() = 0;
};

}  // namespace game
