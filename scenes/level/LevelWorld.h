#pragma once
// The world around the school: the endless ground that re-centres under the pupil,
// the footprint trail behind the pupil, the turning and bobbing props (a coin by the
// sports ground, the school's flag, a fan in the classroom), a train that passes on
// its line beyond the running track, and the minimap's "m" key. Call after the
// pupils and the HUD are built. Where they stand is the places' "ground" and "world"
// sets; how they move is here.

namespace scenes::level {

class LevelBuild;

class LevelWorld {
 public:
  static constexpr float kTile = 200;  // metres; the 3x3 grid keeps a tile of ground all round
  // A train drives along its line (the places' "TrainLine", along +x beyond the running
  // track) at this speed, as far as its rails reach in its lifetime.
  static constexpr int kTrainSpeed = 8;
  static constexpr double kTrainEvery = 20;

  static void build(LevelBuild& b);
  static void buildGround(LevelBuild& b);

 private:
  static void buildFootprints(LevelBuild& b);
  static void buildProps(LevelBuild& b);
  static void buildMinimapKey(LevelBuild& b);
};

}  // namespace scenes::level
