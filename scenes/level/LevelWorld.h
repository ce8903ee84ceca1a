#pragma once
// The world around the school: the endless ground that re-centres under the pupil,
// the footprint trail behind the pupil, the turning and bobbing props (a coin by the
// sports ground, the school's flag, a fan in the classroom), a train that passes on
// its line beyond the running track, and the minimap's "m" key. Call after the
// pupils and the HUD are built.

#include "engine/core/Math.h"

namespace scenes::level {

class LevelBuild;

class LevelWorld {
 public:
  static constexpr float kTile = 200;  // metres; the 3x3 grid keeps a tile of ground all round
  static constexpr float kGroundY = -0.06f;
  // The train line: runs along +x at this z, across the view beyond the running track
  // (its cameras look toward the school, -z).
  static constexpr eng::Vec3 kTrainStart{15, 0, 28};
  static constexpr int kTrainSpeed = 8;
  static constexpr double kTrainEvery = 20;

  static void build(LevelBuild& b);
  static void buildGround(LevelBuild& b);

 private:
  static void buildFootprints(LevelBuild& b);
  static void buildProps(LevelBuild& b);
  static void buildTrain(LevelBuild& b);
  static void buildMinimapKey(LevelBuild& b);
};

}  // namespace scenes::level
