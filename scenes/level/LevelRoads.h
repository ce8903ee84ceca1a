#pragma once
// The roads: the school bus arrivals and the views of the riding levels (their bikes and road are
// RideArea's).

namespace scenes::level {

class LevelBuild;

class LevelRoads {
 public:
  static void build(LevelBuild& b);
};

}  // namespace scenes::level
