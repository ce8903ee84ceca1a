#pragma once
// Puts the sports games into the level scene: the football shoot-out (level 11), the
// ball throw (9), the running race (10 and 22), the swimming race (14) and the two
// shooting levels (13, 15), with their on-screen controls on one sports canvas and
// every reference their components need. Call once, after the pupils, the HUD, the
// areas, the cameras and the pupil rig exist; a second call changes nothing.

namespace scenes::level {

class LevelBuild;

class SportsWiring {
 public:
  static constexpr const char* kCanvas = "SportsCanvas";

  static void build(LevelBuild& b);
};

}  // namespace scenes::level
