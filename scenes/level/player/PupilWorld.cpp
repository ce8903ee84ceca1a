/*
 * Sets up what the pupil meets in the level: quest components on the director, goal volumes, the
 * chase's points and item template, a day and a night set, and the tutorial slides. Each step adds
 * a component and fills its fields with references, taking placed objects by name from the sets
 * that LevelBuild lays out. The helpers trigger and successPoint work from a scene and a parent
 * alone and need no LevelBuild. Only the side notifier and the slides depend on the HUD canvas.
 */
#include "scenes/level/player/PupilWorld.h"

#include "director/CollectionQuest.h"
#include "director/FreeQuests.h"
#include "director/PlayerTriggerEvents.h"
#include "director/PointsAndDestinations.h"
#include "director/QuestManager.h"
#include "director/QuestProgress.h"
#include "director/SuccessPoint.h"
#include "director/Tutorials.h"
#include "director/arrow.h"
#include "director/successpointLevel21.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/UiKit.h"
#include "world/DayNight.h"

namespace scenes::level {

namespace {

using eng::MeshShape;
constexpr eng::Color kGoal{0.2f, 0.9f, 0.3f, 0.6f};
constexpr eng::Color kMeat{0.75f, 0.25f, 0.2f, 1};

eng::GameObject* hidden(eng::GameObject* o) {
  o->setActive(false);
  return o;
}

void meatTemplate(eng::GameObject& obj) {
  obj.addComponent<eng::MeshRenderer>(MeshShape::Sphere, kMeat, eng::Vec3{0.5f, 0.5f, 0.5f});
  auto* volume = obj.addComponent<eng::SphereCollider>();
  volume->radius = 0.6f;
  volume->isTrigger = true;
}

}  // namespace

// The position is local to the parent. No renderer is added, so the volume is invisible unless the
// caller gives it a marker, as successPoint does.
eng::GameObject* PupilWorld::trigger(eng::Scene& scene, const std::string& name, const std::string& tag,
                                     eng::GameObject* parent, eng::Vec3 at, eng::Vec3 size) {
  eng::GameObject* obj = scene.create(name, parent);
  obj->transform().setLocalPosition(at);
  obj->setTag(tag);
  auto* box = obj->addComponent<eng::BoxCollider>();
  box->size = size;
  box->isTrigger = true;
  return obj;
}

// The marker is a child, so it moves with the goal. It copies the volume's width and depth but
// keeps its own height: a volume of 2 by 3 by 2 gets a column of 2 by 4 by 2.
eng::GameObject* PupilWorld::successPoint(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                                          eng::Vec3 at, eng::Vec3 size) {
  eng::GameObject* goal = trigger(scene, name, "Untagged", parent, at, size);
  goal->addComponent<game::SuccessPoint>();
  eng::GameObject* marker = scene.create(name + "Marker", goal);
  marker->transform().setLocalPosition({0, 2, 0});
  marker->addComponent<eng::MeshRenderer>(MeshShape::Cylinder, kGoal, eng::Vec3{size.x, 4, size.z});
  return goal;
}

// No step looks up what another has made. The canvas, pointers and cameras on the director must be
// set before this call, since they are read once here.
void PupilWorld::build(LevelBuild& b) {
  buildDirectorCompanions(b);
  buildTriggers(b);
  buildChase(b);
  buildDayNight(b);
  buildTutorialSlides(b);
}

void PupilWorld::buildDirectorCompanions(LevelBuild& b) {
  b.director.addComponent<game::PointsAndDestinations>();
  b.director.addComponent<game::PlayerTriggerEvents>();
  // QuestProgress gets an object of its own and so needs a reference back to the director, where
  // the other companions sit.
  auto* progress = b.group("QuestProgress", nullptr)->addComponent<game::QuestProgress>();
  progress->questManager = b.director.ref();
  progress->playerList = b.qm.playerList;
  // Without a canvas FreeQuests is still added, just with no notifier text.
  auto* side = b.director.addComponent<game::FreeQuests>();
  if (b.qm.canvas)
    side->sideNotifier = b.ref(UiKit::text(&b.qm.canvas->gameObject(), "sideNotifier", "", Anchor::TopLeft,
                                           {260, 20}, {400, 60}, 24));
  // Empty pointer slots are skipped.
  for (auto& pointer : b.qm.arrow)
    if (pointer) pointer->addComponent<game::arrow>();
}

// The home, the arrow trigger, the pond, the food stall, the fly pad and the ride's
// destination and race goal stand where the places' "pupilPlaces" set puts them.
void PupilWorld::buildTriggers(LevelBuild& b) {
  const Placed p = b.place("pupilPlaces");
  // Of the placed objects only the finish gets a component here, and a set without it is accepted.
  if (eng::GameObject* finish = p["Level20Finish"]) finish->addComponent<game::successpointLevel21>();
}

// The chase's points lie around level 8's start, in the music class.
void PupilWorld::buildChase(LevelBuild& b) {
  b.scene.registerTemplate("Meat", meatTemplate);
  auto* chase = b.director.addComponent<game::CollectionQuest>();
  const Placed p = b.place("chase");
  if (eng::GameObject* points = p["MeatPoints"]) points->transform().setLocalPosition(b.places.startPoint(8));
  // The points are stored in number order, and a point that was not placed still takes up its
  // slot, so the list length stays at kChasePoints.
  for (int i = 0; i < kChasePoints; ++i)
    chase->positions.push_back(b.ref(p["MeatPoint" + std::to_string(i)]));
}

// The level starts by day: the night set and the night camera are made inactive, the day set is
// left on.
void PupilWorld::buildDayNight(LevelBuild& b) {
  eng::GameObject* obj = b.group("DayNight", nullptr);
  auto* dn = obj->addComponent<game::DayNight>();
  eng::GameObject* day = b.group("DaySet", obj);
  b.shape("Sun", day, MeshShape::Sphere, {1, 0.9f, 0.4f, 1}, {40, 60, 80}, {8, 8, 8});
  eng::GameObject* night = hidden(b.group("NightSet", obj));
  b.shape("Moon", night, MeshShape::Sphere, {0.9f, 0.9f, 1, 1}, {-40, 60, 80}, {6, 6, 6});
  eng::GameObject* nightCam = hidden(b.group("NightCam", obj, {0, 6, -10}));
  nightCam->setTag("MainCamera");
  nightCam->addComponent<eng::Camera>();
  // Aimed only after the camera has its position, because the direction depends on where it
  // stands.
  nightCam->transform().lookAt(b.places.origin("Front"));
  dn->Day = day->ref();
  dn->Night = night->ref();
  dn->MainCam = b.qm.MainCam;
  dn->NightCam = nightCam->ref();
  // MainCam and the night camera appear here again beside their own fields, so that this list also
  // covers the cutscene camera.
  dn->Cams = {b.qm.MainCam, nightCam->ref(), b.qm.CutSceneCam};
}

void PupilWorld::buildTutorialSlides(LevelBuild& b) {
  // Added before the canvas check, so the director has the component even without a HUD;
  // tutorialPanel then stays unset.
  auto* slides = b.director.addComponent<game::Tutorials>();
  if (!b.qm.canvas) return;
  eng::GameObject* panel = hidden(UiKit::panel(&b.qm.canvas->gameObject(), "tutorialPanel", Anchor::Center,
                                               {}, {700, 400}, {1, 1, 1, 0.95f}));
  const char* lines[] = {"pupil.slideMove", "pupil.slideJump", "pupil.slideFinish"};
  // The slides are hidden one by one as well as through the panel, so activating the panel alone
  // shows the OK button but no slide text.
  for (int i = 0; i < 3; ++i) {
    eng::GameObject* slide = hidden(
        UiKit::panel(panel, "Slide" + std::to_string(i), Anchor::Center, {}, {680, 300}, {1, 1, 1, 0}));
    UiKit::text(slide, "SlideText", UiKit::say(slide, lines[i]), Anchor::Center, {}, {640, 200}, 30);
  }
  // The press comes long after this function has returned, so the handler keeps a reference it can
  // test instead of the raw pointer.
  eng::Ref<game::Tutorials> ref = slides->ref<game::Tutorials>();
  // On the panel, so it shows only while the slides do.
  UiKit::button(panel, "tutorialOk", UiKit::say(panel, "hud.ok"), Anchor::Bottom, {0, -20}, {160, 88}, [ref] {
    if (ref) ref->tutorialOk();
  });
  slides->tutorialPanel = panel->ref();
}

}  // namespace scenes::level
