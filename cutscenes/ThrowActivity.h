#pragma once
// What the throwing level's dialog needs from the ball: its set-up with the number
// of throws and of goals. Found by this type on the `Ball` object; absent means the
// call is skipped.

namespace game {

class ThrowActivity {
 public:
  virtual ~ThrowActivity() = default;
  virtual void Setting(int Throw1, int Goal1) = 0;
};

}  // namespace game
