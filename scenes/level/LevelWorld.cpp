#include "scenes/level/LevelWorld.h"

#include "director/QuestManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "scenes/level/LevelBuild.h"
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

// A ground tile: its placement is its corner, so its grass is laid from there.
void groundTile(eng::GameObject& tile, const std::vector<PlaceNode>& grass) {
  tile.addComponent<game::TerrainTile>()->size = {LevelWorld::kTile, 0, LevelWorld::kTile};
  tile.addComponent<game::Terrainonff>();
  LevelBuild::placeInto(grass, tile);
}

void footprint(eng::GameObject& print, const std::vector<PlaceNode>& look) {
  LevelBuild::placeInto(look, print);
  auto* fade = print.addComponent<game::FootprintFade>();
  print.addComponent<game::DestroyObjectC>()->duration = fade->holdFor + fade->fadeFor;
}

void train(eng::GameObject& t, const std::vector<PlaceNode>& look) {
  LevelBuild::placeInto(look, t);
  auto* drive = t.addComponent<game::TrainMoving>();
  drive->Train = t.ref();
  drive->speed = LevelWorld::kTrainSpeed;
  t.addComponent<game::DestroyMovingObject>();
}

// A template that lays the places' template `name` under each object it makes.
void registerLook(LevelBuild& b, const std::string& name,
                  void (*make)(eng::GameObject&, const std::vector<PlaceNode>&)) {
  b.scene.registerTemplate(name, [look = b.places.templ(name), make](eng::GameObject& o) { make(o, look); });
}

}  // namespace

void LevelWorld::build(LevelBuild& b) {
  buildFootprints(b);
  buildProps(b);
  buildMinimapKey(b);
}

void LevelWorld::buildGround(LevelBuild& b) {
  registerLook(b, "GroundTile", groundTile);
  // The centre tile lies under the school; the other eight are made from the same
  // template when the ground starts.
  eng::GameObject* ground = b.place("ground")["Ground"];
  if (!ground) return;
  groundTile(*ground, b.places.templ("GroundTile"));
  auto* endless = ground->addComponent<game::InfiniteTerrain>();
  endless->tileTemplate = "GroundTile";
  if (eng::GameObject* pupil = b.qm.selectedPlayer()) endless->PlayerObject = pupil->ref();
}

void LevelWorld::buildFootprints(LevelBuild& b) {
  registerLook(b, "Footprint", footprint);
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

// The coins by the basket and at the track's start spin and bob, the school's flag is
// hoisted up its pole and lowered again, the classroom fan's blades turn, and the
// train line sends its trains; where they stand is the places' "world" set.
void LevelWorld::buildProps(LevelBuild& b) {
  const Placed p = b.place("world");
  for (const char* coin : {"Coin0", "Coin1"})
    if (eng::GameObject* c = p[coin]) {
      auto* up = c->parent()->addComponent<game::UpDownObjectC>();
      up->moveY = 0.3f;
      up->duration = 1;
      c->addComponent<game::Rotate>();
    }
  if (eng::GameObject* flag = p["Flag"]) {
    auto* hoist = flag->addComponent<game::UpDownObjectC>();
    hoist->moveY = 0.5f;
    hoist->duration = 4;
  }
  if (eng::GameObject* blades = p["FanBlades"]) {
    auto* spin = blades->addComponent<game::RotateObjectC>();
    spin->rotateY = 0;
    spin->rotateZ = 300;
  }
  if (eng::GameObject* line = p["TrainLine"]) {
    registerLook(b, "Train", train);
    auto* timetable = line->addComponent<TrainTimetable>();
    timetable->trainTemplate = "Train";
    timetable->every = kTrainEvery;
  }
}

void LevelWorld::buildMinimapKey(LevelBuild& b) {
  if (!b.qm.canvas) return;
  eng::GameObject* map = b.qm.canvas->gameObject().findDescendant("minimap");
  if (!map) return;
  b.director.addComponent<game::MinimapOnOffC>()->minimapCam = map->ref();
}

}  // namespace scenes::level
