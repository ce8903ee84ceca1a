#pragma once
// The running track: both races' views, lanes and finish line.

namespace scenes::level {

class LevelBuild;

class LevelTrack {
 public:
  static void build(LevelBuild& b);
};

}  // namespace scenes::level
