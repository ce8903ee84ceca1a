#include "scenes/level/LevelSportsGround.h"

#include "director/QuestManager.h"
#include "engine/core/Scene.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/LevelLayout.h"

namespace scenes::level {

namespace {

using eng::MeshShape;
constexpr eng::Color kGrass{0.3f, 0.65f, 0.3f, 1};
constexpr eng::Color kPost{0.95f, 0.95f, 0.95f, 1};

void buildFootball(LevelBuild& b, eng::GameObject* outside) {
  eng::GameObject* pitch = b.group("FootballPitch", outside, LevelLayout::kSportsGround);
  b.solid("Pitch", pitch, MeshShape::Box, kGrass, {0, -0.05f, 0}, {40, 0.1f, 60});
  eng::GameObject* goal = b.group("Goal", pitch, {0, 0, 20});
  b.shape("GoalLeftPost", goal, MeshShape::Cylinder, kPost, {-3.6f, 1.2f, 0}, {0.15f, 2.4f, 0.15f});
  b.shape("GoalRightPost", goal, MeshShape::Cylinder, kPost, {3.6f, 1.2f, 0}, {0.15f, 2.4f, 0.15f});
  b.shape("GoalBar", goal, MeshShape::Box, kPost, {0, 2.4f, 0}, {7.4f, 0.15f, 0.15f});
  b.figure("GoalKeeper", goal, {0, 0.85f, -0.5f}, {0.9f, 0.5f, 0.1f, 1});
  b.shape("FootBall", pitch, MeshShape::Sphere, kPost, {0, 0.11f, -8}, {0.22f, 0.22f, 0.22f});
  b.cameras("Level12Cameras", pitch, {{-8, 4, -15}, {0, 2, -12}}, {0, 1, 20});
}

void buildThrowing(LevelBuild& b, eng::GameObject* outside) {
  eng::GameObject* spot = b.group("ThrowingGround", outside, LevelLayout::kFront + eng::Vec3{10, 0, 0});
  b.teacher(10, spot, {2, 0.85f, 0});
  b.shape("Ball", spot, MeshShape::Sphere, {0.9f, 0.4f, 0.1f, 1}, {0, 0.12f, 2}, {0.24f, 0.24f, 0.24f});
  b.group("PlayerPosition", spot, {0, 0, 1});
  b.shape("Basket", spot, MeshShape::Cylinder, {0.8f, 0.2f, 0.2f, 1}, {0, 0.5f, 8}, {1, 1, 1});
  b.cameras("Level10Cameras", spot, {{-4, 2.5f, -4}}, {0, 1, 4});
}

void buildShootingRange(LevelBuild& b, eng::GameObject* outside) {
  eng::GameObject* range = b.group("ShootingRange", outside, LevelLayout::kShootingRange);
  b.solid("RangeGround", range, MeshShape::Box, {0.75f, 0.7f, 0.5f, 1}, {0, -0.05f, 10}, {20, 0.1f, 30});
  for (int i = 0; i < 3; ++i)
    b.solid("ArcherBoard", range, MeshShape::Cylinder, {0.9f, 0.2f, 0.2f, 1},
            {float(i) * 5 - 5, 1.5f, 15}, {1.5f, 0.1f, 1.5f});
  eng::GameObject* rig = b.group("FpsPlayer", range, {0, 1.6f, 0});
  b.group("AttackPoint", rig, {0.3f, -0.2f, 0.5f});
  rig->setActive(false);
  b.qm.FpsPlayer = b.ref(rig);
  b.cameras("Level14Cameras", range, {{-6, 3, -4}, {0, 2, -2}}, {0, 1.5f, 15});
  b.cameras("Level16Cameras", range, {{6, 3, -4}, {0, 2, -2}}, {0, 1.5f, 15});
}

}  // namespace

void LevelSportsGround::build(LevelBuild& b) {
  eng::GameObject* outside = b.group("OutSide", nullptr);
  b.qm.OutSide = b.ref(outside);
  buildFootball(b, outside);
  buildThrowing(b, outside);
  buildShootingRange(b, outside);
}

}  // namespace scenes::level
