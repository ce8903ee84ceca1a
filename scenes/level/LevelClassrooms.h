#pragma once
// The school: the front yard, the building, the quiz classroom with its white board, the music, exercise and
// dance classes, their teachers, cameras and seated pupils.

namespace scenes::level {

class LevelBuild;

class LevelClassrooms {
 public:
  static void build(LevelBuild& b);
};

}  // namespace scenes::level
