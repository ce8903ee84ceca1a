#include "scenes/level/LevelSportsGround.h"

#include "director/QuestManager.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/LevelLayout.h"

namespace scenes::level {

namespace {

using eng::MeshShape;

// The pitch and the intro's cameras; the shoot-out itself (facing +x from the
// level's start point) is built with the sports games.
void buildFootball(LevelBuild& b, eng::GameObject* outside) {
  eng::GameObject* pitch = b.group("FootballPitch", outside, LevelLayout::kSportsGround);
  b.collider("Pitch", pitch, {0, -0.05f, 0}, {40, 0.1f, 60});
  b.model("area_pitch", "PitchDressing", pitch);
  const eng::Vec3 spot = LevelLayout::startPoint(11) - LevelLayout::kSportsGround;
  b.cameras("Level12Cameras", pitch, {spot + eng::Vec3{-4, 4, -8}, spot + eng::Vec3{-3, 2, 0}},
            spot + eng::Vec3{14, 1, 0});
}

void buildThrowing(LevelBuild& b, eng::GameObject* outside) {
  // Level 9 shows the school front and not the outside: the ground belongs to the front.
  eng::GameObject* front = b.qm.Front ? b.qm.Front.get() : outside;
  // Far enough along the front that the pupil's house is not between ball and basket.
  eng::GameObject* spot = b.group("ThrowingGround", nullptr, LevelLayout::kFront + eng::Vec3{18, 0, 0});
  spot->setParent(front, true);
  // The spot lies past the end of the yard: its own floor keeps the pupil (and the
  // camera behind them) from falling through the world.
  // Lies in the yard's plane: drawn over it.
  b.solid("ThrowingFloor", spot, MeshShape::Box, {0.5f, 0.7f, 0.4f, 1}, {0, -0.05f, 4}, {10, 0.1f, 16})
      ->getComponent<eng::MeshRenderer>()->depthBias = 1;
  // Beside the lane, halfway to the basket and turned to the pupil: in the throwing
  // view, clear of the camera behind the pupil and of the ball's flight.
  b.teacher(10, spot, {-2.2f, 0.85f, 5})->transform().setLocalEulerAngles({0, 155, 0});
  // The ball waits at hand height; the basket's ring is 6 units ahead along +z and
  // 1.5 units higher, where the throw's forces are tuned to carry it.
  b.model("basketball", "Ball", spot, {0, 1, 2});
  b.group("PlayerPosition", spot, {0, 0, 1});
  // The hoop's model carries its pole and backboard behind the ring.
  b.model("hoop", "Basket", spot, {0, 2.5f, 8});
  b.group("BasketPole", spot, {0, 1.2f, 8.8f});
  b.cameras("Level10Cameras", spot, {{-4, 2.5f, -4}}, {0, 1, 4});
}

void buildShootingRange(LevelBuild& b, eng::GameObject* outside) {
  eng::GameObject* range = b.group("ShootingRange", outside, LevelLayout::kShootingRange);
  b.collider("RangeGround", range, {0, -0.05f, 10}, {20, 0.1f, 30});
  b.model("area_range", "RangeDressing", range);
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
