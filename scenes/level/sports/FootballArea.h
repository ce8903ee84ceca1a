#pragma once
// The football shoot-out of level 11, in that level's zone: the kicker faces +x
// toward a goal with a pacing goalkeeper between two limit volumes, the ball on its
// spot, the aim marker inside the goal mouth; on the sports canvas the hidden
// football controls (power bar with its green band, four aim hold buttons, the kick
// button "Shoot", goal and kick counters, the result words).

namespace eng {
class GameObject;
}

namespace scenes::level {

class LevelBuild;

class FootballArea {
 public:
  static constexpr int kLevel = 11;
  static constexpr int kGoals = 3;
  static constexpr int kKicks = 5;
  // The green band of the power bar (inclusive).
  static constexpr float kBandMin = 0.4f;
  static constexpr float kBandMax = 0.6f;

  static void build(LevelBuild& b, eng::GameObject& canvas);
};

}  // namespace scenes::level
