#pragma once
// The running race of levels 10 and 22 on the running track: eight opponents in
// their lanes running along +x to the finish volume, six spectators, the pupil's
// race on the pupil itself (its Target beyond the finish in the middle lane), and on
// the sports canvas the countdown words and the two tap buttons "Left" and "Right".

namespace eng {
class GameObject;
}

namespace scenes::level {

class LevelBuild;

class RunningArea {
 public:
  // The pupil's running speed and the opponents' (slowest to fastest), units a second.
  static constexpr float kPupilSpeed = 7;
  static constexpr float kKidSpeeds[8] = {3.0f, 3.2f, 3.4f, 3.6f, 3.8f, 4.0f, 4.3f, 4.6f};

  static void build(LevelBuild& b, eng::GameObject& canvas);
};

}  // namespace scenes::level
