#pragma once
// The sports ground outside: football pitch and goal, the ball-throwing spot with its teacher, and the
// shooting range with the first-person rig.

namespace scenes::level {

class LevelBuild;

class LevelSportsGround {
 public:
  static void build(LevelBuild& b);
};

}  // namespace scenes::level
