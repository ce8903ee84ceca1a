#pragma once
// The roads: the school bus arrivals, the bicycles of the riding levels, their views and the route.

namespace scenes::level {

class LevelBuild;

class LevelRoads {
 public:
  static void build(LevelBuild& b);
};

}  // namespace scenes::level
