#pragma once
// The ball throw of level 9 at the throwing ground: the ball (already named "Ball"
// for the cutscene that starts the game) gets its throwing game, the basket its goal
// volume, and the sports canvas the game's counters, power bar with its green band,
// throw button "BallHit" and result words, all hidden until the game is set. The
// ground is moved aside so nothing solid stands between the ball and the basket.

namespace eng {
class GameObject;
}

namespace scenes::level {

class LevelBuild;

class ThrowingArea {
 public:
  static constexpr float kBandMin = 0.4f;
  static constexpr float kBandMax = 0.6f;

  static void build(LevelBuild& b, eng::GameObject& canvas);
};

}  // namespace scenes::level
