#pragma once
// The running race's set-up, on the pupil object the companion controls hold; the
// director calls it when a running level's play begins.

namespace game {

class RunningActivity {
 public:
  virtual ~RunningActivity() = default;
  virtual void Setting() = 0;
};

}  // namespace game
