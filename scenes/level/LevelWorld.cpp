#include "scenes/level/LevelWorld.h"

#include "director/QuestManager.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/LevelLayout.h"
#include "scenes/level/TrainTimetable.h"
#include "scenes/level/player/StepTrail.h"
#include "world/DestroyMovingObject.h"
#include "world/DestroyObjectC.h"
#include "world/FootprintFade.h"
#include "world/FootprintSystem.h"
#include "world/InfiniteTerrain.h"
#include "world/MinimapOnOffC.h"
#include "world/Rotate.h"
#include "world/RotateObjectC.h"
#include "world/Terrainonff.h"
#include "world/TrainMoving.h"
#include "world/UpDownObjectC.h"

namespace scenes::level {

namespace {

using eng::MeshShape;
constexpr eng::Color kGrass{0.36f, 0.62f, 0.3f, 1};
constexpr eng::Color kPrint{0.28f, 0.2f, 0.14f, 0.55f};
constexpr eng::Color kGold{1, 0.8f, 0.15f, 1};
constexpr eng::Color kSteel{0.7f, 0.72f, 0.75f, 1};
constexpr eng::Color kTrainRed{0.85f, 0.2f, 0.18f, 1};
constexpr eng::Color kWindow{0.75f, 0.9f, 1, 1};
constexpr float kPupilFeet = 0.83f;  // below the pupil model's origin
constexpr float kPlaneSide = 10;     // a plane mesh's side at scale 1

void mesh(eng::GameObject& parent, const std::string& name, MeshShape shape, eng::Color colour, eng::Vec3 at,
          eng::Vec3 size) {
  eng::GameObject* o = parent.scene().create(name, &parent);
  o->transform().setLocalPosition(at);
  o->addComponent<eng::MeshRenderer>(shape, colour, size);
}

// A ground tile: its placement is its corner, so its grass is laid from there.
void groundTile(eng::GameObject& tile) {
  tile.addComponent<game::TerrainTile>()->size = {LevelWorld::kTile, 0, LevelWorld::kTile};
  tile.addComponent<game::Terrainonff>();
  const float half = LevelWorld::kTile / 2;
  const float scale = LevelWorld::kTile / kPlaneSide;
  mesh(tile, "Grass", MeshShape::Plane, kGrass, {half, 0, half}, {scale, 1, scale});
}

void footprint(eng::GameObject& print) {
  mesh(print, "Print", MeshShape::Cylinder, kPrint, {0, 0.012f - kPupilFeet, 0}, {0.16f, 0.01f, 0.3f});
  auto* fade = print.addComponent<game::FootprintFade>();
  print.addComponent<game::DestroyObjectC>()->duration = fade->holdFor + fade->fadeFor;
}

void train(eng::GameObject& t) {
  mesh(t, "Body", MeshShape::Box, kTrainRed, {0, 1.7f, 0}, {2.6f, 2.4f, 9});
  mesh(t, "Windows", MeshShape::Box, kWindow, {0, 2.2f, 0.3f}, {2.64f, 0.7f, 7.6f});
  mesh(t, "Roof", MeshShape::Cylinder, kSteel, {0, 2.95f, 0}, {2.5f, 0.3f, 9});
  for (float z : {-3.2f, -1.1f, 1.1f, 3.2f})
    for (float x : {-1.3f, 1.3f}) {
      eng::GameObject* wheel = t.scene().create("Wheel", &t);
      wheel->transform().setLocalPosition({x, 0.45f, z});
      wheel->transform().setLocalEulerAngles({0, 0, 90});
      wheel->addComponent<eng::MeshRenderer>(MeshShape::Cylinder, eng::Color{0.15f, 0.15f, 0.18f, 1},
                                             eng::Vec3{0.8f, 0.2f, 0.8f});
    }
  auto* drive = t.addComponent<game::TrainMoving>();
  drive->Train = t.ref();
  drive->speed = LevelWorld::kTrainSpeed;
  t.addComponent<game::DestroyMovingObject>();
}

}  // namespace

void LevelWorld::build(LevelBuild& b) {
  buildFootprints(b);
  buildProps(b);
  buildTrain(b);
  buildMinimapKey(b);
}

void LevelWorld::buildGround(LevelBuild& b) {
  b.scene.registerTemplate("GroundTile", groundTile);
  // The centre tile lies under the school; the other eight are made from the same
  // template when the ground starts.
  eng::GameObject* ground = b.group("Ground", nullptr, {-kTile / 2, kGroundY, -kTile / 2});
  groundTile(*ground);
  auto* endless = ground->addComponent<game::InfiniteTerrain>();
  endless->tileTemplate = "GroundTile";
  if (eng::GameObject* pupil = b.qm.selectedPlayer()) endless->PlayerObject = pupil->ref();
}

void LevelWorld::buildFootprints(LevelBuild& b) {
  b.scene.registerTemplate("Footprint", footprint);
  eng::GameObject* obj = b.group("Footprints", nullptr);
  auto* trail = obj->addComponent<game::FootprintSystem>();
  trail->footprint = "Footprint";
  trail->players = b.qm.players;
  eng::Ref<game::QuestManager> qm = b.qm.ref<game::QuestManager>();
  trail->selectedPlayer = [qm] { return qm ? qm->playerNumber() : 0; };
  auto* steps = obj->addComponent<StepTrail>();
  steps->director = qm;
  steps->trail = trail->ref<game::FootprintSystem>();
}

void LevelWorld::buildProps(LevelBuild& b) {
  eng::GameObject* props = b.group("WorldProps", nullptr);
  // Coins in the yard by the basket and at the track's start, spinning and bobbing.
  const eng::Vec3 coins[] = {LevelLayout::kFront + eng::Vec3{15.5f, 1.2f, 6}, LevelLayout::kTrack + eng::Vec3{-24, 1.1f, -4}};
  int n = 0;
  for (eng::Vec3 at : coins) {
    eng::GameObject* bob = b.group("CoinBob" + std::to_string(n), props, at);
    auto* up = bob->addComponent<game::UpDownObjectC>();
    up->moveY = 0.3f;
    up->duration = 1;
    eng::GameObject* coin = b.group("Coin" + std::to_string(n++), bob);
    coin->transform().setLocalEulerAngles({90, 0, 0});
    coin->addComponent<eng::MeshRenderer>(MeshShape::Cylinder, kGold, eng::Vec3{0.6f, 0.08f, 0.6f});
    coin->addComponent<game::Rotate>();
  }
  // The school's flag, hoisted up its pole and lowered again.
  eng::GameObject* pole = b.group("FlagPole", props, LevelLayout::kFront + eng::Vec3{11, 0, 8});
  mesh(*pole, "Pole", MeshShape::Cylinder, kSteel, {0, 3, 0}, {0.12f, 6, 0.12f});
  mesh(*pole, "PoleTop", MeshShape::Sphere, kGold, {0, 6.05f, 0}, {0.25f, 0.25f, 0.25f});
  eng::GameObject* flag = b.group("Flag", pole, {0.65f, 3.6f, 0});
  mesh(*flag, "Cloth", MeshShape::Box, {0.2f, 0.45f, 0.95f, 1}, {}, {1.2f, 0.8f, 0.04f});
  mesh(*flag, "Star", MeshShape::Sphere, kGold, {0, 0, -0.04f}, {0.3f, 0.3f, 0.05f});
  auto* hoist = flag->addComponent<game::UpDownObjectC>();
  hoist->moveY = 0.5f;
  hoist->duration = 4;
  // A standing fan in the classroom's corner left of the board, facing the pupils.
  eng::GameObject* fan = b.group("Fan", props, LevelLayout::kClassroom + eng::Vec3{-5, 0, 4.6f});
  mesh(*fan, "FanStand", MeshShape::Cylinder, kSteel, {0, 0.7f, 0}, {0.08f, 1.4f, 0.08f});
  mesh(*fan, "FanFoot", MeshShape::Cylinder, kSteel, {0, 0.03f, 0}, {0.6f, 0.06f, 0.6f});
  eng::GameObject* head = b.group("FanHead", fan, {0, 1.5f, 0});
  head->transform().setLocalEulerAngles({0, 180, 0});
  mesh(*head, "Motor", MeshShape::Sphere, {0.3f, 0.55f, 0.85f, 1}, {0, 0, 0.1f}, {0.3f, 0.3f, 0.35f});
  eng::GameObject* blades = b.group("FanBlades", head, {0, 0, -0.12f});
  for (int i = 0; i < 3; ++i) {
    eng::GameObject* arm = b.group("Blade" + std::to_string(i), blades);
    arm->transform().setLocalEulerAngles({0, 0, float(i) * 120});
    mesh(*arm, "BladeFace", MeshShape::Box, {0.95f, 0.95f, 1, 1}, {0, 0.28f, 0}, {0.16f, 0.5f, 0.02f});
  }
  auto* spin = blades->addComponent<game::RotateObjectC>();
  spin->rotateY = 0;
  spin->rotateZ = 300;
}

void LevelWorld::buildTrain(LevelBuild& b) {
  b.scene.registerTemplate("Train", train);
  eng::GameObject* line = b.group("TrainLine", nullptr, kTrainStart);
  line->transform().setEulerAngles({0, 90, 0});  // trains run along +x
  const float length = float(kTrainSpeed) * float(game::DestroyMovingObject::kLifetime);
  for (float side : {-0.72f, 0.72f})
    b.shape("Rail", line, MeshShape::Box, kSteel, {side, 0.043f, length / 2}, {0.1f, 0.09f, length});
  auto* timetable = line->addComponent<TrainTimetable>();
  timetable->trainTemplate = "Train";
  timetable->every = kTrainEvery;
}

void LevelWorld::buildMinimapKey(LevelBuild& b) {
  if (!b.qm.canvas) return;
  eng::GameObject* map = b.qm.canvas->gameObject().findDescendant("minimap");
  if (!map) return;
  b.director.addComponent<game::MinimapOnOffC>()->minimapCam = map->ref();
}

}  // namespace scenes::level
