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
constexpr eng::Color kPupil{0.3f, 0.5f, 0.9f, 1};

// A room: its floor to stand on, and the dressed room (walls, windows, posters) as one
// model around the origin of `room`.
void walls(LevelBuild& b, eng::GameObject* room, const std::string& dressing) {
  b.collider("Floor", room, {0, -0.05f, 0}, {14, 0.1f, 12});
  b.model(dressing, "RoomDressing", room);
}

void buildQuizClass(LevelBuild& b, eng::GameObject* school) {
  eng::GameObject* room = b.group("MultipleChioceClass", school, LevelLayout::kClassroom);
  b.qm.MultipleChioceClass = b.ref(room);
  walls(b, room, "area_classroom");
  eng::GameObject* board = b.solid("WhiteBoard", room, MeshShape::Box, eng::Color::white(),
                                   {0, 1.6f, 5.8f}, {4, 1.6f, 0.1f});
  b.qm.WhiteBoard = b.ref(board);
  b.shape("WhiteBoardPoint", room, MeshShape::Cone, {1, 0.9f, 0.1f, 1}, {0, 2.8f, 5.6f},
          {0.3f, 0.4f, 0.3f})->setActive(false);
  // Three rows of four desks facing the board. The pupil's row is the last: its chairs
  // are the pupil's start points (x = -2, -0.5, 1, 2.5 at z = -2); classmates sit in
  // the rows before it.
  const float rows[3] = {-1.3f, 0.5f, 2.3f};
  for (float z : rows)
    for (int col = 0; col < 4; ++col) {
      const eng::Vec3 at{float(col) * 1.5f - 2, 0.4f, z};
      eng::GameObject* desk = b.collider("Desk", room, at, {1, 0.8f, 0.6f});
      b.model("desk", "DeskModel", desk, {0, -0.4f, 0});
      b.model("chair", "Chair", room, {at.x, 0, at.z - 0.7f});
    }
  eng::GameObject* seated = b.group("SeatedPupils", room);
  for (int i = 0; i < 6; ++i) {
    const float x = i < 4 ? float(i) * 1.5f - 2 : float(i - 4) * 1.5f - 0.5f;
    const float z = (i < 4 ? rows[1] : rows[2]) - 0.7f;
    eng::GameObject* kid = b.figure("SeatedPupil" + std::to_string(i), seated, {x, 0.85f, z}, kPupil);
    if (auto* anim = kid->getComponent<eng::Animator>()) anim->setBool("Sit", true);
  }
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
  eng::GameObject* bag = b.group("Bag", room, {-1, 0.2f, -2});
  b.model("schoolbag", "BagModel", bag, {0, -0.2f, 0});
  b.qm.Bag = b.ref(bag);
}

void buildMusicClass(LevelBuild& b, eng::GameObject* school) {
  eng::GameObject* room = b.group("ExerciseClass", school, LevelLayout::kMusicClass);
  b.qm.ExerciseClass = b.ref(room);
  walls(b, room, "area_music");
  for (int n : {3, 9, 18}) b.teacher(n, room, {float(n % 3) * 2 - 2, 0.85f, 4});
  b.qm.GuitarModel = b.ref(b.model("guitar", "GuitarModel", room, {1, 1, -1.5f}));  // beside the pupil
  b.qm.Guitar = b.ref(b.model("guitar", "Guitar", room, {-1, 1, 4}));
  b.cameras("Level3Cameras", room, {{0, 2.5f, -5}, {3, 2, 0}}, {0, 1, 4});
  b.cameras("Level9Cameras", room, {{-4, 2.5f, -5}, {4, 2, -2}}, {0, 1, 4});
  b.cameras("Level18Cameras", room, {{4, 2.5f, -5}, {-3, 2, 0}}, {0, 1, 4});
}

void buildDanceClass(LevelBuild& b, eng::GameObject* school) {
  eng::GameObject* room = b.group("DanceClass", school, LevelLayout::kDanceClass);
  b.qm.DanceClass = b.ref(room);
  walls(b, room, "area_dance");
  b.teacher(7, room, {0, 0.85f, 4});
  b.group("DanceFloor", room);  // drawn by the room's model
  b.cameras("Level7Cameras", room, {{0, 3, -5}, {-4, 2, 2}}, {0, 1, 2});
}

}  // namespace

void LevelClassrooms::build(LevelBuild& b) {
  eng::GameObject* front = b.group("Front", nullptr, LevelLayout::kFront);
  b.qm.Front = b.ref(front);
  b.collider("Yard", front, {0, -0.05f, 0}, {30, 0.1f, 20});
  // The yard, the school's face across it, trees, the court and the street outside.
  b.model("area_front", "FrontDressing", front);
  b.model("gate", "SchoolGate", front, {0, 0, -9});

  eng::GameObject* school = b.group("School", nullptr);
  b.qm.School = b.ref(school);
  buildQuizClass(b, school);
  buildMusicClass(b, school);
  buildDanceClass(b, school);
}

}  // namespace scenes::level
