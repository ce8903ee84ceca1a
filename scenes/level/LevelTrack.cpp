#include "scenes/level/LevelTrack.h"

#include "engine/core/Scene.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/LevelLayout.h"

namespace scenes::level {

void LevelTrack::build(LevelBuild& b) {
  eng::GameObject* track = b.group("RunningTrack", b.scene.find("OutSide"), LevelLayout::kTrack);
  b.collider("TrackGround", track, {0, -0.05f, 0}, {60, 0.1f, 12});
  // Nine lanes of 1.2 (the pupil in the middle, the runners either side), numbered at
  // the start, blocks on the start line, the finish line and its arch at x = 25.
  b.model("area_track", "TrackDressing", track);
  b.cameras("Level11Cameras", track, {{-24, 3, -8}, {25, 3, -8}}, {0, 1, 0});
  b.cameras("Level23Cameras", track, {{-24, 5, 8}, {10, 3, -8}}, {0, 1, 0});
}

}  // namespace scenes::level
