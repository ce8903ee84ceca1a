#pragma once
// The swimming race's set-up, on the pupil object the companion controls hold; the
// director calls it when the swimming level's play begins.

namespace game {

class SwimmingActivity {
 public:
  virtual ~SwimmingActivity() = default;
  virtual void Setting() = 0;
};

}  // namespace game
