#include "scenes/level/LevelRoads.h"

#include "cutscenes/ObjectMove.h"
#include "director/QuestManager.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/LevelLayout.h"

namespace scenes::level {

namespace {

using eng::MeshShape;
constexpr eng::Color kAsphalt{0.25f, 0.25f, 0.27f, 1};

// A school bus arriving along the road to the front yard, with the kids it brings.
void bus(LevelBuild& b, eng::GameObject* roads, const std::string& level, eng::Vec3 at) {
  // 2.5 wide, 3 high, 10 long, driving toward +z; its origin is its centre.
  eng::GameObject* model = b.model("bus", level + "BusModel", roads, at);
  model->addComponent<game::ObjectMove>()->MoveForward = true;
  model->setActive(false);
  eng::GameObject* kids = b.group(level + "Kids", roads, at + eng::Vec3{3, 0, 0});
  // The intro shows and hides the kids one by one, so their group stays on.
  for (int i = 0; i < 4; ++i)
    b.figure(level + "Kid" + std::to_string(i), kids, {0, 0.85f, float(i) * 1.2f}, {0.3f, 0.6f, 0.9f, 1})
        ->setActive(false);
  b.cameras(level + "Cameras", roads, {at + eng::Vec3{-8, 3, -6}, at + eng::Vec3{8, 2, 4}}, at);
}

}  // namespace

void LevelRoads::build(LevelBuild& b) {
  eng::GameObject* roads = b.group("Roads", nullptr, LevelLayout::kRoads);
  b.solid("Road", roads, MeshShape::Box, kAsphalt, {0, -0.05f, 30}, {10, 0.1f, 160})
      ->getComponent<eng::MeshRenderer>()->depthBias = 1;
  b.model("area_roadside", "RoadSide", roads);
  for (int i = 0; i < 16; ++i)
    b.shape("RoadMark", roads, MeshShape::Box, eng::Color::white(), {0, 0.01f, float(i) * 10 - 40},
            {0.2f, 0.02f, 3});
  bus(b, roads, "Level0", {-3, 1.5f, 40});
  bus(b, roads, "Level19", {3, 1.5f, 40});
  b.shape("Destination", roads, MeshShape::Cylinder, {0.2f, 0.9f, 0.2f, 0.5f}, {0, 0.05f, 100}, {4, 0.1f, 4});
  b.cameras("Level13Cameras", roads, {{-6, 3, -26}, {0, 2, -25}}, {0, 0.6f, -20});
  b.cameras("Level21Cameras", roads, {{6, 3, -26}, {0, 2, -25}}, {0, 0.6f, -20});
}

}  // namespace scenes::level
