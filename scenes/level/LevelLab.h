#pragma once
// The chemistry lab: its tables (the touchable `Table`), the table markers, the arrival views and the pupils
// who walk in and sit down.

namespace scenes::level {

class LevelBuild;

class LevelLab {
 public:
  static void build(LevelBuild& b);
};

}  // namespace scenes::level
