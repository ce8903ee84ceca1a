#include "scenes/level/LevelClassrooms.h"

#include "director/QuestManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/LevelLayout.h"

namespace scenes::level {

namespace {

using eng::MeshShape;
constexpr eng::Color kWall{0.85f, 0.8f, 0.7f, 1};
constexpr eng::Color kWood{0.55f, 0.35f, 0.2f, 1};
constexpr eng::Color kGreen{0.1f, 0.35f, 0.2f, 1};
constexpr eng::Color kPupil{0.3f, 0.5f, 0.9f, 1};

// A room: floor and three walls around the origin of `room`.
void walls(LevelBuild& b, eng::GameObject* room) {
  // The floor draws over any ground it lies in (the road, the yard); the side walls
  // stop short of the back wall so no two wall tops share a patch of plane.
  eng::GameObject* floor = b.solid("Floor", room, MeshShape::Box, {0.6f, 0.6f, 0.6f, 1}, {0, -0.05f, 0}, {14, 0.1f, 12});
  floor->getComponent<eng::MeshRenderer>()->depthBias = 2;
  b.shape("BackWall", room, MeshShape::Box, kWall, {0, 1.5f, 6}, {14, 3, 0.2f});
  b.shape("LeftWall", room, MeshShape::Box, kWall, {-7, 1.5f, -0.05f}, {0.2f, 3, 11.8f});
  b.shape("RightWall", room, MeshShape::Box, kWall, {7, 1.5f, -0.05f}, {0.2f, 3, 11.8f});
}

void buildQuizClass(LevelBuild& b, eng::GameObject* school) {
  eng::GameObject* room = b.group("MultipleChioceClass", school, LevelLayout::kClassroom);
  b.qm.MultipleChioceClass = b.ref(room);
  walls(b, room);
  eng::GameObject* board = b.solid("WhiteBoard", room, MeshShape::Box, eng::Color::white(),
                                   {0, 1.6f, 5.8f}, {4, 1.6f, 0.1f});
  b.qm.WhiteBoard = b.ref(board);
  b.shape("WhiteBoardPoint", room, MeshShape::Cone, {1, 0.9f, 0.1f, 1}, {0, 2.8f, 5.6f},
          {0.3f, 0.4f, 0.3f})->setActive(false);
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 4; ++col) {
      const eng::Vec3 at{float(col) * 1.5f - 2.25f, 0.4f, float(row) * -2 - 1};
      b.solid("Desk", room, MeshShape::Box, kWood, at, {1, 0.8f, 0.6f});
    }
  eng::GameObject* seated = b.group("SeatedPupils", room);
  for (int i = 0; i < 6; ++i)
    b.figure("SeatedPupil" + std::to_string(i), seated, {float(i % 3) * 3 - 3, 0.85f, i < 3 ? -3.5f : -5.0f},
             kPupil)
        ->getComponent<eng::Animator>()
        ->setBool("Sit", true);
  // Every board lesson's teacher stands beside the board; each dialog picks its own.
  float x = 2.6f;
  for (int n : {1, 2, 4, 6, 8, 17, 20}) {
    b.teacher(n, room, {x, 0.85f, 5});
    x += 0.6f;
  }
  b.cameras("Level1Cameras", room, {{0, 2.5f, -5}}, {0, 1.5f, 5});
  b.cameras("Level2Cameras", room, {{-5, 2.5f, -4}}, {0, 1.5f, 5});
  b.cameras("Level4Cameras", room, {{0, 2.5f, -5}}, {0, 1.5f, 5});
  b.cameras("Level6Cameras", room, {{0, 2.5f, -5}}, {0, 1.5f, 5});
  b.cameras("Level8Cameras", room, {{5, 2.5f, -4}}, {0, 1.5f, 5});
  b.cameras("Level17Cameras", room, {{-4, 3, 0}}, {0, 1.5f, 5});
  b.cameras("Level20Cameras", room, {{4, 3, 0}}, {0, 1.5f, 5});
  b.qm.Bag = b.ref(b.shape("Bag", room, MeshShape::Box, {0.7f, 0.2f, 0.2f, 1}, {-1, 0.2f, -2}, {0.4f, 0.4f, 0.2f}));
}

void buildMusicClass(LevelBuild& b, eng::GameObject* school) {
  eng::GameObject* room = b.group("ExerciseClass", school, LevelLayout::kMusicClass);
  b.qm.ExerciseClass = b.ref(room);
  walls(b, room);
  for (int n : {3, 9, 18}) b.teacher(n, room, {float(n % 3) * 2 - 2, 0.85f, 4});
  b.qm.GuitarModel = b.ref(b.shape("GuitarModel", room, MeshShape::Box, kWood, {1, 1, -3}, {0.3f, 0.9f, 0.1f}));
  b.qm.Guitar = b.ref(b.shape("Guitar", room, MeshShape::Box, kWood, {-1, 1, 4}, {0.3f, 0.9f, 0.1f}));
  b.cameras("Level3Cameras", room, {{0, 2.5f, -5}, {3, 2, 0}}, {0, 1, 4});
  b.cameras("Level9Cameras", room, {{-4, 2.5f, -5}, {4, 2, -2}}, {0, 1, 4});
  b.cameras("Level18Cameras", room, {{4, 2.5f, -5}, {-3, 2, 0}}, {0, 1, 4});
}

void buildDanceClass(LevelBuild& b, eng::GameObject* school) {
  eng::GameObject* room = b.group("DanceClass", school, LevelLayout::kDanceClass);
  b.qm.DanceClass = b.ref(room);
  walls(b, room);
  b.teacher(7, room, {0, 0.85f, 4});
  b.shape("DanceFloor", room, MeshShape::Plane, {0.8f, 0.3f, 0.6f, 1}, {0, 0.01f, 0}, {8, 1, 8});
  b.cameras("Level7Cameras", room, {{0, 3, -5}, {-4, 2, 2}}, {0, 1, 2});
}

}  // namespace

void LevelClassrooms::build(LevelBuild& b) {
  eng::GameObject* front = b.group("Front", nullptr, LevelLayout::kFront);
  b.qm.Front = b.ref(front);
  b.solid("Yard", front, MeshShape::Box, {0.5f, 0.7f, 0.4f, 1}, {0, -0.05f, 0}, {30, 0.1f, 20});
  b.shape("SchoolGate", front, MeshShape::Box, kGreen, {0, 1.5f, -9}, {6, 3, 0.3f});

  eng::GameObject* school = b.group("School", nullptr);
  b.qm.School = b.ref(school);
  b.shape("SchoolBuilding", school, MeshShape::Box, kWall, {0, 4, 12}, {70, 8, 1});
  buildQuizClass(b, school);
  buildMusicClass(b, school);
  buildDanceClass(b, school);
}

}  // namespace scenes::level
