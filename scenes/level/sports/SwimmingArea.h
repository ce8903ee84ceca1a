#pragma once
// The swimming race of level 14 in the pool: the pupil dives from its block in the
// middle lane, four computer swimmers from theirs; every lane has its far-wall
// waypoint and its own finish volume near the start wall, which that lane's wall
// switches on (so nobody finishes while still diving in). On the sports canvas: the
// swimming controls (dive button "JumpStart", strokes "LeftSwimming" and
// "RightSwimming"), the countdown, the stamina bar and the turn prompt.

namespace eng {
class GameObject;
}

namespace scenes::level {

class LevelBuild;

class SwimmingArea {
 public:
  static constexpr int kLevel = 14;
  static constexpr float kOpponentSpeeds[4] = {1.8f, 1.9f, 2.1f, 2.3f};

  static void build(LevelBuild& b, eng::GameObject& canvas);
};

}  // namespace scenes::level
