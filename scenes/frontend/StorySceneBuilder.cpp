/*
 * Builds the story scene by joining two sources: the shots read from a script file, and a fixed
 * table that says where each shot is staged and who acts in it. The two are matched by index, and
 * the result goes into the StoryScene component along with refs to the cameras, the panel and the
 * speech bubble. A script or names file that fails to load is logged, and building goes on with
 * whatever was read.
 */
#include "scenes/frontend/StorySceneBuilder.h"

#include <string>
#include <vector>

#include "cutscenes/SpeechBubble.h"
#include "cutscenes/StoryScene.h"
#include "director/AssetsRoot.h"
#include "director/SceneNames.h"
#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/model/ModelInstance.h"
#include "engine/model/ModelMotion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/frontend/FrontEndKit.h"

namespace scenes::frontend {

namespace {

using game::StoryScene;

// Each shot has its own spot along the street (x), the lab's shot inside the lab, well
// away from the street so their floors never meet. The story is a school play: the
// teachers and pupils act its parts.
struct ShotSet {
  float x;
  std::vector<std::string> actors;  // models of children 0, 1, 2
  // Entry a is the place of actor a, so this list needs at least as many entries as actors.
  std::vector<eng::Vec3> places;    // relative to the spot
  eng::Vec3 camera, look;           // relative to the spot
};

// The position in this table is the shot number. Other code relies on fixed entries: buildSet puts
// the lab at entry 2, and build sets the orbiting rig around entry 3, so reordering the table
// means changing both. It is made once, on the first call, and the returned reference stays valid
// afterwards.
const std::vector<ShotSet>& shotSets() {
  static const std::vector<ShotSet> kSets = {
      {0, {"teacher_1"}, {{0, 0, 4}}, {0, 4, -14}, {0, 1.6f, 2}},
      {20,
       {"teacher_1", "classmate_1", "classmate_2"},
       {{0, 0, 2}, {-1.5f, 0, 2.5f}, {1.5f, 0, 2.5f}},
       {0, 2, -5},
       {0, 1.2f, 2}},
      {200, {"teacher", "pupil_3"}, {{-1.2f, 0, 2}, {1.2f, 0, 2}}, {0, 2, -4}, {0, 1.2f, 2}},
      {60,
       {"pupil_3", "classmate_3", "classmate_0"},
       {{-1.2f, 0, 2}, {1.2f, 0, 2}, {0, 0, 2}},
       {0, 2, -5},
       {0, 1.2f, 2}},
      {80,
       {"pupil_3", "classmate_1", "classmate_2"},
       {{-2, 0, 2}, {-1, 0, 4}, {1, 0, 4}},
       {0, 2, -4},
       {0, 1.2f, 2}},
      {100, {"pupil_3"}, {{0, 0, 2}}, {0, 1.6f, -3}, {0, 1.5f, 2}},
  };
  return kSets;
}

eng::GameObject* spot(eng::Scene& scene, const std::string& name, eng::Vec3 at) {
  eng::GameObject* o = scene.create(name);
  o->transform().setPosition(at);
  return o;
}

void buildSet(eng::Scene& scene) {
  // The ground lies a little below y 0, the height at which the street, the lab and the actors are
  // placed, so it does not cut through them.
  eng::GameObject* ground = spot(scene, "StoryGround", {50, -0.3f, 0});
  ground->addComponent<eng::MeshRenderer>(eng::MeshShape::Box, eng::Color(0.42f, 0.62f, 0.35f, 1),
                                          eng::Vec3{150, 0.1f, 40});
  // Shot 2 is left out because it plays in the lab, spawned below at its own x of 200.
  for (int i : {0, 1, 3, 4, 5})
    eng::spawnModel(scene, "area_roadside", "Street" + std::to_string(i), nullptr,
                    {shotSets()[size_t(i)].x, 0, 6});
  eng::spawnModel(scene, "area_lab", "ResearchLab", nullptr, {shotSets()[2].x, 0, 2});
}

// The place is relative to the parent, which stands at the spot of the shot. All actors get the
// same states and the walk parameter, whatever their shot.
eng::GameObject* actor(eng::Scene& scene, const std::string& model, const std::string& name,
                       eng::GameObject* parent, eng::Vec3 at) {
  eng::GameObject* a = eng::spawnCharacter(scene, model, name, parent, at);
  a->transform().setEulerAngles({0, 180, 0});  // facing the camera
  auto* anim = a->addComponent<eng::Animator>();
  for (const char* s : {"Idle", "punch", "blend_shoot_1"}) anim->addState(s);
  anim->declareParameter("walk", eng::AnimatorParameterType::Bool);
  return a;
}

// Returns the script's shots with their scene refs filled in. A load error does not stop the
// build; an empty list simply gives no actors or camera points.
std::vector<StoryScene::Scenes> buildShots(eng::Scene& scene) {
  auto script = StoryScene::loadScript(game::AssetsRoot::dataFile(StoryScene::kFileName));
  if (!script.ok()) scene.engine().log().write(script.error);
  std::vector<StoryScene::Scenes> shots = std::move(script.shots);
  const auto& sets = shotSets();
  // Stops at the shorter list. With 8 scripted shots and 6 sets, shots 6 and 7 keep their text but
  // get no refs from here; with 4 shots, the last two sets are not staged.
  for (size_t i = 0; i < shots.size() && i < sets.size(); ++i) {
    const ShotSet& set = sets[i];
    const eng::Vec3 base{set.x, 0, 0};
    const std::string n = "Shot" + std::to_string(i);
    eng::GameObject* actors = spot(scene, n + "Actors", base);
    for (size_t a = 0; a < set.actors.size(); ++a)
      actor(scene, set.actors[a], n + "Actor" + std::to_string(a), actors, set.places[a]);
    shots[i].Actors = actors->ref();
    // Unlike the actors, the camera and look points have no parent, so the base is added here. For
    // shot 1 the camera offset 0, 2, -5 and base x 20 give 20, 2, -5.
    shots[i].camPosition = spot(scene, n + "Camera", base + set.camera)->ref();
    shots[i].lookPoint = spot(scene, n + "Look", base + set.look)->ref();
  }
  return shots;
}

eng::GameObject* camera(eng::Scene& scene, const std::string& name, eng::GameObject* parent) {
  eng::GameObject* cam = scene.create(name, parent);
  cam->setTag("MainCamera");
  cam->addComponent<eng::Camera>();
  return cam;
}

// The story panel takes the skin's card look at the speaker, as the teachers' lines
// do in a level: the speaker's name over the line, a tail towards them.
void buildPanel(eng::Scene& scene, StoryScene& story) {
  eng::GameObject* canvas = UiKit::canvas(scene, "StoryCanvas", 0);
  eng::GameObject* panel =
      UiKit::panel(canvas, "StoryPanel", UiKit::layout(canvas, "story", "StoryPanel"), FrontEndKit::kPanel);
  // Keeps the panel from catching clicks, as it is there to be read and not pressed.
  panel->getComponent<eng::Image>()->raycastTarget = false;
  eng::GameObject* text = UiKit::text(panel, "StoryText", "", UiKit::layout(panel, "story", "StoryText"), 30);
  text->getComponent<eng::Text>()->color = eng::Color::white();
  auto* bubble = panel->addComponent<game::SpeechBubble>();
  bubble->text = text->getComponent<eng::Text>()->ref<eng::Text>();
  bubble->speaking = UiKit::skin(panel).panel("card");
  eng::GameObject* name =
      UiKit::text(panel, "SpeakerName", "", UiKit::layout(panel, "story", "SpeakerName"), 24);
  name->getComponent<eng::Text>()->alignment = eng::TextAlignment::MiddleLeft;
  bubble->name = name->getComponent<eng::Text>()->ref<eng::Text>();
  // The name and the tail both start inactive. The bubble holds refs to them, so they can be shown
  // later.
  name->setActive(false);
  eng::GameObject* tail = scene.create("BubbleTail", panel);
  tail->addComponent<eng::RectTransform>();
  tail->addComponent<eng::Image>("bubbleTail")->raycastTarget = false;
  tail->setActive(false);
  bubble->tail = tail->ref();
  auto names = game::SpeechBubble::loadNames(game::AssetsRoot::dataFile(game::SpeechBubble::kNamesFile));
  if (!names.ok()) scene.engine().log().write(names.error);
  // Runs after a failed load too, so the bubble then holds whatever names were read.
  bubble->names = std::move(names.byId);

  story.panel = panel->ref();
  // The story and the bubble share one Text, so a change through either ref shows in the same
  // place.
  story.panelText = bubble->text;
  story.bubble = bubble->ref<game::SpeechBubble>();
  // The Skip button keeps a ref and tests it on the click, so it does nothing once the story
  // component is gone.
  auto sr = story.ref<StoryScene>();
  UiKit::button(canvas, "skipStory", UiKit::say(canvas, "story.skip"),
                UiKit::layout(canvas, "story", "skipStory"), [sr] {
                  if (sr) sr->skipStory();
                });
}

}  // namespace

void StorySceneBuilder::registerWith(eng::Engine& engine) {
  engine.scenes().registerScene(scenes::kStory, [](eng::Scene& s) { build(s); });
}

// The story component is created before the cameras, shots and panel, because their refs are
// stored in it as they are made.
void StorySceneBuilder::build(eng::Scene& scene) {
  scene.beginBuild();
  buildSet(scene);
  auto* story = scene.create("StoryScene")->addComponent<StoryScene>();
  story->Camera = camera(scene, "StoryCamera", nullptr)->ref();
  eng::GameObject* multi = scene.create("multiCam");
  // The rig points stand 4 units to either side of shot 3, at x 56 and 64 around its x of 60, with
  // the orbit camera between them. The parent stays at the origin, so these are also world
  // positions.
  scene.create("multiCamRig0", multi)->transform().setPosition({shotSets()[3].x - 4, 2, -2});
  scene.create("multiCamRig1", multi)->transform().setPosition({shotSets()[3].x + 4, 2, -2});
  camera(scene, "OrbitCamera", multi)->transform().setPosition({shotSets()[3].x, 2.2f, -3});
  // Both cameras carry the MainCamera tag. Switching off the parent also switches off OrbitCamera,
  // so the scene starts with StoryCamera as the active one.
  multi->setActive(false);
  story->multiCam = multi->ref();
  story->SceneNum = buildShots(scene);
  buildPanel(scene, *story);
  scene.endBuild();
}

}  // namespace scenes::frontend
