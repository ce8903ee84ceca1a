#include "scenes/level/LevelPool.h"

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/LevelLayout.h"

namespace scenes::level {

void LevelPool::build(LevelBuild& b) {
  using eng::MeshShape;
  eng::GameObject* pool = b.group("SwimmingPool", b.scene.find("OutSide"), LevelLayout::kPool);
  b.collider("PoolSide", pool, {0, -0.05f, 0}, {34, 0.1f, 16});
  // The deck, the tiled basin, the water, lane ropes and numbered blocks: five lanes two
  // units apart, the pupil's in the middle; the swimmers are added with the race.
  b.model("area_pool", "PoolDressing", pool);
  b.group("Water", pool, {0, -0.5f, 0});
  for (int lane = 0; lane < 5; ++lane) b.group("DiveBlock", pool, {-12.5f, 0.05f, float(lane) * 2 - 4});
  b.shape("PoolEnd", pool, MeshShape::Box, {0.95f, 0.2f, 0.2f, 1}, {12.6f, 0, 0}, {0.2f, 0.5f, 12});
  b.cameras("Level15Cameras", pool, {{-16, 4, -8}}, {0, 0, 0});
}

}  // namespace scenes::level
