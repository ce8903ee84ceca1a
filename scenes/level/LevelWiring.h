#pragma once
// Wires the director's per-level and per-pupil references once every area exists:
// the four pupils with their arrows, a zone group and a start point for every level
// number the store can hold, the cutscene props, the main and cutscene cameras, the
// sounds, and the cutscene component's references.

namespace scenes::level {

class LevelBuild;

class LevelWiring {
 public:
  // Level numbers with a zone and a start point: 0 to 27 (27 is "all done").
  static constexpr int kZones = 28;
  static constexpr int kCutsceneProps = 24;

  static void buildPupils(LevelBuild& b);
  static void build(LevelBuild& b);

 private:
  static void buildZones(LevelBuild& b);
  static void buildProps(LevelBuild& b);
  static void buildCameras(LevelBuild& b);
  static void buildSounds(LevelBuild& b);
  // The intro views' slow camera motion, from the intro camera table.
  static void buildIntroDrifts(LevelBuild& b);
};

}  // namespace scenes::level
