#include "scenes/level/LevelTrack.h"

#include "engine/core/Scene.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/LevelLayout.h"

namespace scenes::level {

void LevelTrack::build(LevelBuild& b) {
  using eng::MeshShape;
  eng::GameObject* track = b.group("RunningTrack", b.scene.find("OutSide"), LevelLayout::kTrack);
  b.solid("TrackGround", track, MeshShape::Box, {0.75f, 0.35f, 0.25f, 1}, {0, -0.05f, 0}, {60, 0.1f, 12});
  // Nine lanes of 1.2: the pupil in the middle, the runners either side.
  for (int lane = 0; lane < 10; ++lane) {
    const float z = float(lane) * 1.2f - 5.4f;
    b.shape("LaneLine", track, MeshShape::Box, eng::Color::white(), {0, 0.01f, z}, {60, 0.02f, 0.05f});
  }
  b.shape("FinishLine", track, MeshShape::Box, eng::Color::white(), {25, 0.02f, 0}, {0.5f, 0.02f, 12});
  b.cameras("Level11Cameras", track, {{-24, 3, -8}, {25, 3, -8}}, {0, 1, 0});
  b.cameras("Level23Cameras", track, {{-24, 5, 8}, {10, 3, -8}}, {0, 1, 0});
}

}  // namespace scenes::level
