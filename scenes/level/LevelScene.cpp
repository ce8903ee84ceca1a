/*
 * Builds the whole level scene in one pass over a shared LevelBuild. Builders leave their results
 * in the QuestManager's fields or as named objects, and later builders look them up there. Many of
 * those lookups skip quietly when nothing is found, so a builder moved too early can lose a link
 * without an error. The control helpers and the teacher cast run near the end because they search
 * what was built.
 */
#include "scenes/level/LevelScene.h"

#include "cutscenes/LevelCutScenes.h"
#include "director/AssetsRoot.h"
#include "director/CLProgress.h"
#include "director/QuestManager.h"
#include "director/QuestTable.h"
#include "director/Quests.h"
#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "player/PanelControlsGuard.h"
#include "scenes/level/ControlLayout.h"
#include "scenes/level/ControlSets.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/LevelClassrooms.h"
#include "scenes/level/LevelHud.h"
#include "scenes/level/LevelLab.h"
#include "scenes/level/LevelPool.h"
#include "scenes/level/LevelRoads.h"
#include "scenes/level/LevelSportsGround.h"
#include "scenes/level/LevelTrack.h"
#include "scenes/level/LevelWalk.h"
#include "scenes/level/LevelWiring.h"
#include "scenes/level/LevelWorld.h"
#include "scenes/level/LevelZone.h"
#include "scenes/level/TeacherCast.h"
#include "scenes/level/activities/ClassroomActivities.h"
#include "scenes/level/player/PupilRig.h"
#include "scenes/level/player/PupilWorld.h"
#include "scenes/level/sports/SportsWiring.h"
#include "scenes/level/vehicles/RideArea.h"

namespace scenes::level {

void LevelScene::registerWith(eng::Engine& engine) {
  engine.scenes().registerScene(scenes::kLevel, [](eng::Scene& s) { build(s); });
}

namespace {

// The pupil's controls share the HUD canvas with the lesson panels; keep them apart.
void guardControlsDuringLessons(eng::Scene& scene, eng::GameObject& director, game::QuestManager& qm) {
  auto* guard = director.addComponent<game::PanelControlsGuard>();
  if (qm.canvas)
    if (eng::GameObject* controls = qm.canvas->gameObject().findChild(PupilRig::kControls))
      guard->controls = controls->ref();
  // This assignment replaces the whole list, so the scan that appends exercise panels has to
  // follow it. The scan sees only objects already in the scene.
  guard->panels = {qm.MultipleChoicePanel, qm.AnimalGuessPanel};
  for (eng::GameObject* o : scene.allObjects())
    if (o->name() == "ExercisePanel") guard->panels.push_back(o->ref());
}

// Only the controls the level's play uses, and none over a panel.
void layoutControls(eng::Scene& scene, eng::GameObject& director, game::QuestManager& qm) {
  auto table = ControlSets::load(game::AssetsRoot::dataFile(ControlSets::kFileName));
  if (!table.ok()) scene.engine().log().write(table.error);
  auto* layout = director.addComponent<ControlLayout>();
  layout->sets = std::move(table.sets);
  layout->director = qm.ref<game::QuestManager>();
  layout->panels = {qm.infoBox,        qm.successBox,  qm.gameOver,      qm.SkipWindow,
                    qm.RateUSOnFailed, qm.pauseWindow, qm.questInfoPanel};
  if (eng::GameObject* sports = scene.find(SportsWiring::kCanvas))
    layout->controlCanvases.push_back(sports->getComponent<eng::Canvas>()->ref<eng::Canvas>());
  // The controls lie under the HUD canvas; a Canvas of their own lets the layout be given them
  // without the rest of the HUD.
  if (qm.canvas)
    if (eng::GameObject* controls = qm.canvas->gameObject().findChild(PupilRig::kControls))
      layout->controlCanvases.push_back(controls->addComponent<eng::Canvas>()->ref<eng::Canvas>());
}

}  // namespace

void LevelScene::build(eng::Scene& scene) {
  eng::GameObject* director = scene.create(kDirectorName);
  auto* qm = director->addComponent<game::QuestManager>();
  auto* quests = director->addComponent<game::Quests>();
  auto table = game::QuestTable::load(game::AssetsRoot::dataFile(game::QuestTable::kFileName));
  if (table.ok())
    quests->allQuests = std::move(table.rows);
  else
    scene.engine().log().write(table.error);
  director->addComponent<game::CLProgress>();
  // Must be on the director before LevelWiring::build, which skips the cutscene wiring if it finds
  // none.
  director->addComponent<game::LevelCutScenes>();

  LevelBuild b(scene, *director, *qm);
  // Comes first because the ground, main camera and companions ask for selectedPlayer, and the
  // footprint trail takes the players list as it then stands.
  LevelWiring::buildPupils(b);
  // Grass under every area, just below their own floors, so no shot looks into a void;
  // it re-centres under the pupil, so there is ground however far the pupil goes.
  LevelWorld::buildGround(b);
  LevelHud::build(b);
  LevelClassrooms::build(b);
  LevelLab::build(b);
  ClassroomActivities::build(scene, {director, &qm->canvas->gameObject()});
  LevelSportsGround::build(b);
  LevelPool::build(b);
  LevelTrack::build(b);
  LevelRoads::build(b);
  RideArea::build(b);
  // Follows the areas because intro drifts are matched by name against objects already present.
  // Precedes LevelZone, which picks its zone from the 28 entries (levels 0 to 27) added to
  // ZoneEnimies here and builds nothing without it.
  LevelWiring::build(b);
  LevelZone::build(b);
  PupilRig::build(b);
  PupilWorld::build(b);
  LevelWorld::build(b);
  // Needs MainCam from LevelWiring and the controls under the canvas; without them the walk gets
  // no camera or power buttons.
  LevelWalk::build(b);
  SportsWiring::build(b);
  guardControlsDuringLessons(scene, *director, *qm);
  RideArea::attach(b);
  layoutControls(scene, *director, *qm);
  auto* cast = director->addComponent<TeacherCast>();
  cast->director = qm->ref<game::QuestManager>();
  cast->collect(scene);
}

}  // namespace scenes::level
