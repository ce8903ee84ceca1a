#pragma once
// The free walk's place in the level scene: the walk's starting spot in the school
// yard and the component that hands the pupil the walking controls, the health bar
// and the following camera once the last level is done.

namespace scenes::level {

class LevelBuild;

class LevelWalk {
 public:
  static constexpr const char* kName = "FreeWalk";

  // After the pupils, the HUD, the controls and the main camera exist.
  static void build(LevelBuild& b);
};

}  // namespace scenes::level
