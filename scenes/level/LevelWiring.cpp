#include "scenes/level/LevelWiring.h"

#include "cutscenes/CameraDrift.h"
#include "cutscenes/LevelCutScenes.h"
#include "director/AssetsRoot.h"
#include "director/PlaceMusic.h"
#include "director/PlayerSelection.h"
#include "director/PupilMaterial.h"
#include "director/QuestManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/kits/CameraBrain.h"
#include "engine/kits/FollowCamera.h"
#include "engine/model/ModelInstance.h"
#include "frontend/FrontEndRun.h"
#include "frontend/OutfitView.h"
#include "player/TPSCameraC.h"
#include "scenes/level/LevelBuild.h"

namespace scenes::level {

namespace {

// The follow view the rhythm lessons play in, and its framing (distance, height, pitch, yaw).
constexpr int kLessonView = 3;
constexpr eng::FollowView kLessonFraming{4, 2.6f, 34, 0};

// Where cutscene prop k stands: beside the start in the area of the level that shows it.
eng::Vec3 propSpot(const LevelBuild& b, int k) {
  const int level = k == 23 ? 0 : k;
  return b.places.startPoint(level) + b.places.origin("PropBesideStart");
}

void mainCamera(LevelBuild& b, eng::GameObject& cam) {
  cam.addComponent<eng::Camera>();
  cam.addComponent<eng::CameraBrain>();
  auto* follow = cam.addComponent<eng::FollowCamera>();
  follow->setTarget(b.qm.selectedPlayer());
  // The rhythm lessons' play view (3): from behind and above the pupil, looking down
  // past them to the teacher, so the pupil stands above the pattern panel at the
  // bottom of the screen and the teacher and the room fill the rest.
  follow->setViewPreset(kLessonView, kLessonFraming);
  // Keeps the following view out of walls and props between it and the pupil.
  cam.addComponent<game::TPSCameraC>()->follow = follow->ref<eng::FollowCamera>();
  b.qm.MainCam = cam.ref();
  b.qm.chaseCamera = follow->ref();
}

eng::Ref<eng::AudioSource> sound(LevelBuild& b, eng::GameObject* parent, const std::string& clip, bool loop) {
  eng::GameObject* obj = b.group(clip, parent);
  auto* source = obj->addComponent<eng::AudioSource>();
  source->setClip(clip);
  source->setLoop(loop);
  source->setPlayOnAwake(loop);
  return source->ref<eng::AudioSource>();
}

}  // namespace

void LevelWiring::buildPupils(LevelBuild& b) {
  game::QuestManager& qm = b.qm;
  const int selected = b.scene.engine().service<game::PlayerSelection>().count;
  qm.players.clear();
  qm.playerList.clear();
  qm.arrow.clear();
  qm.PlayerTextureChange = std::make_shared<game::PupilMaterial>();
  const Placed p = b.place("pupils");
  eng::GameObject* pupils = p["Pupils"];
  if (!pupils) return;
  // The pupils wear the outfit chosen on the player selection.
  auto* outfit = pupils->addComponent<game::OutfitView>();
  outfit->material = b.scene.engine().service<game::FrontEndRun>().pupilMaterial;
  for (int i = 0; i < game::PlayerSelection::kPupils; ++i) {
    eng::GameObject* root = p["Player" + std::to_string(i)];
    eng::GameObject* model = p["PupilModel" + std::to_string(i)];
    eng::GameObject* arrow = model ? model->findChild("arrow") : nullptr;
    if (!root || !model || !arrow) {
      b.scene.engine().log().write(std::string(PlaceData::kFileName) + ": sets.pupils: pupil " +
                                   std::to_string(i) + " needs Player, PupilModel and arrow");
      continue;
    }
    // Every pupil waits at the first level's start until the level places them.
    root->transform().setLocalPosition(b.places.startPoint(0));
    if (auto* inst = model->getComponentInChildren<eng::ModelInstance>(true))
      outfit->models.push_back(inst->ref<eng::ModelInstance>());
    qm.playerList.push_back(b.ref(root));
    qm.players.push_back(b.ref(model));
    qm.arrow.push_back(b.ref(arrow));
    root->setActive(i == selected);
  }
}

void LevelWiring::build(LevelBuild& b) {
  buildZones(b);
  buildProps(b);
  buildCameras(b);
  buildSounds(b);
  buildIntroDrifts(b);
  if (auto* cutscenes = b.director.getComponent<game::LevelCutScenes>()) cutscenes->wireFromScene();
}

void LevelWiring::buildIntroDrifts(LevelBuild& b) {
  auto table = game::CameraDrift::loadTable(game::AssetsRoot::dataFile(game::CameraDrift::kFileName));
  if (!table.ok()) {
    b.scene.engine().log().write(table.error);
    return;
  }
  for (eng::GameObject* o : b.scene.allObjects()) {
    auto it = table.lists.find(o->name());
    if (it == table.lists.end()) continue;
    const auto& cams = o->children();
    for (size_t i = 0; i < cams.size() && i < it->second.size(); ++i)
      cams[i]->addComponent<game::CameraDrift>()->setShot(it->second[i]);
  }
}

void LevelWiring::buildZones(LevelBuild& b) {
  eng::GameObject* zones = b.group("ZoneEnimies", nullptr);
  eng::GameObject* points = b.group("zonePositions", nullptr);
  b.qm.ZoneEnimies.clear();
  b.qm.zonePositions.clear();
  for (int level = 0; level < kZones; ++level) {
    const std::string n = std::to_string(level);
    eng::GameObject* zone = b.group("Zone" + n, zones, b.places.startPoint(level));
    zone->setActive(false);
    b.qm.ZoneEnimies.push_back(b.ref(zone));
    eng::GameObject* point = b.group("ZonePosition" + n, points, b.places.startPoint(level));
    b.qm.zonePositions.push_back(b.ref(point));
  }
}

void LevelWiring::buildProps(LevelBuild& b) {
  eng::GameObject* props = b.group("LevelCutSceneModels", nullptr);
  b.qm.LevelCutSceneModels.clear();
  for (int k = 0; k < kCutsceneProps; ++k) {
    eng::GameObject* prop = b.model("schoolbag", "CutSceneProp" + std::to_string(k), props, propSpot(b, k));
    prop->setActive(false);
    b.qm.LevelCutSceneModels.push_back(b.ref(prop));
  }
}

void LevelWiring::buildCameras(LevelBuild& b) {
  for (const PlaceNode& n : b.places.set("cameras")) {
    eng::GameObject* cam = b.lay(n, nullptr);
    if (cam->name() == "MainCam") mainCamera(b, *cam);
    if (cam->name() == "CutSceneCam") {
      cam->addComponent<eng::Camera>()->depth = 1;
      b.qm.CutSceneCam = b.ref(cam);
    }
  }
}

void LevelWiring::buildSounds(LevelBuild& b) {
  eng::GameObject* sounds = b.group("Sounds", &b.director);
  b.qm.successSound = sound(b, sounds, "success", false);
  b.qm.failureSound = sound(b, sounds, "failure", false);
  b.qm.ButtonSound = sound(b, sounds, "button", false);
  // The level's place picks the loop when the level starts.
  eng::GameObject* music = b.group("backgroundmusic", sounds);
  auto* musicSource = music->addComponent<eng::AudioSource>();
  musicSource->setLoop(true);
  b.qm.backgroundmusic = musicSource->ref<eng::AudioSource>();
  auto* place = b.director.addComponent<game::PlaceMusic>();
  place->table = game::PlaceMusic::load(game::AssetsRoot::dataFile(game::PlaceMusic::kFileName));
  if (!place->table.ok()) b.scene.engine().log().write(place->table.error);
  place->music = b.qm.backgroundmusic;
  b.qm.GuitarBgSound = "guitar";
  b.qm.DanceBgSound = "dance";
  b.qm.ExerciseBgSound = "exercise";
  // The rhythm lessons' class music plays on the first source of the director object.
  auto* classMusic = b.director.addComponent<eng::AudioSource>();
  classMusic->setLoop(true);
}

}  // namespace scenes::level
