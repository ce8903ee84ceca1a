#pragma once
// The swimming pool and its intro views.

namespace scenes::level {

class LevelBuild;

class LevelPool {
 public:
  static void build(LevelBuild& b);
};

}  // namespace scenes::level
