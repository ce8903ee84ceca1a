#pragma once
// What the level director needs from the animal, bird and colour guessing game on its
// object. Found by this type on the director's object; absent means the calls are
// skipped.

namespace game {

class GuessActivity {
 public:
  virtual ~GuessActivity() = default;
  virtual void Setting(int MaxTryNumber1, int CorrectAnswerToSuccess1, int MinRange1, int MaxRange1) = 0;
  virtual void Question() = 0;
};

}  // namespace game
