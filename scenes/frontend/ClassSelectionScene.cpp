/*
 * Builds a school yard with a scripted walk to a board, and the panel of class doors that belongs
 * to it. buildYard() comes first because it makes the cutscene component, which the later builders
 * complete: buildHints() gives it the hints and the fade, buildBoard() the panel. That panel is
 * shared by the cutscene, the touch handler and ClassSelection. Presses on doors, locks and offers
 * go to ClassSelection, which holds references to the locks, the dialogs and the coin text.
 */
#include "scenes/frontend/ClassSelectionScene.h"

#include "engine/model/ModelMotion.h"

#include <string>

#include "cutscenes/ClassSelectionCutScene.h"
#include "cutscenes/Fadeinout.h"
#include "cutscenes/NextActivate.h"
#include "cutscenes/ObjectMove.h"
#include "cutscenes/WaypointMover.h"
#include "director/SceneNames.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/kits/VirtualCamera.h"
#include "engine/model/ModelInstance.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/ClassSelection.h"
#include "frontend/TouchClassSelection.h"
#include "scenes/frontend/FrontEndKit.h"
#include "services/VideoAdsManager.h"

namespace scenes::frontend {

namespace {

using game::ClassSelection;
constexpr eng::Vec2 kSide{220, 88};

// Turns a ClassSelection method without arguments into a button handler. The object is looked up
// through its reference at each press, so a press after it has gone does nothing.
std::function<void()> call(ClassSelection& c, void (ClassSelection::*op)()) {
  auto r = c.ref<ClassSelection>();
  return [r, op] {
    if (r) (r.get()->*op)();
  };
}

// A box whose mesh and collider share one size, so it is hit exactly where it is seen. The tag
// marks what was hit: "Door" for the main door, "LevelSelection" for the board.
eng::GameObject* solid(eng::Scene& scene, const std::string& name, eng::Vec3 at, eng::Vec3 size,
                       eng::Color colour, const std::string& tag = "Untagged") {
  eng::GameObject* obj = scene.create(name);
  obj->setTag(tag);
  obj->transform().setPosition(at);
  obj->addComponent<eng::MeshRenderer>(eng::MeshShape::Box, colour, size);
  obj->addComponent<eng::BoxCollider>()->size = size;
  return obj;
}

// An unseen trigger that the pupil walks into instead of being stopped by. Centred at height 1 and
// 2 high, it stands on the ground; Waypoint1 at {0, 1, 2} covers x -0.75 to 0.75 and z 1.25 to
// 2.75. The tag tells a waypoint from the end of the walk.
eng::GameObject* volume(eng::Scene& scene, const std::string& name, const char* tag, eng::Vec3 at) {
  eng::GameObject* v = scene.create(name);
  v->setTag(tag);
  v->transform().setPosition(at);
  auto* box = v->addComponent<eng::BoxCollider>();
  box->isTrigger = true;
  box->size = {1.5f, 2, 1.5f};
  return v;
}

// The yard: the school front with its main door, the board inside, the pupil and
// the waypoints of its walk from the door to the board.
game::ClassSelectionCutScene& buildYard(eng::Scene& scene) {
  FrontEndKit::mainCamera(scene, {0, 3, -12}, {10, 0, 0});
  eng::GameObject* env = scene.create("Env");
  eng::GameObject* front = solid(scene, "SchoolFront", {0, 3, 6}, {16, 6, 1}, {0.8f, 0.7f, 0.55f, 1});
  front->setParent(env);
  // The yard as the levels dress it (lawn, trees, the school's face with its door where
  // MainDoor stands); the bare wall keeps only its collider.
  front->getComponent<eng::MeshRenderer>()->setEnabled(false);
  eng::spawnModel(scene, "area_front", "FrontDressing", env, {0, 0, -5});
  // The door's back is at z 5.45 and the wall's face at 5.5, so the two boxes do not overlap.
  eng::GameObject* door =
      solid(scene, "MainDoor", {0, 1.5f, 5.3f}, {2.4f, 3, 0.3f}, {0.45f, 0.25f, 0.1f, 1}, "Door");
  auto* doorAnim = door->addComponent<eng::Animator>();
  doorAnim->addState("Open");
  // Disabled so that the door stays shut as the scene opens; Open is the state it has to play once
  // enabled.
  doorAnim->setEnabled(false);
  solid(scene, "ClassSelectionBoard", {4, 2, 3}, {3, 2, 0.2f}, {0.1f, 0.35f, 0.15f, 1}, "LevelSelection");

  eng::GameObject* hero = scene.create("Hero");
  hero->transform().setPosition({-4, 1, -2});
  // The body's centre is 1 above the ground, as the capsule it stands for.
  eng::spawnCharacter(scene, "pupil_0", "Model", hero, {0, -1, 0});
  // Kinematic, so gravity and pushes do not move the pupil and WaypointMover alone sets the path.
  hero->addComponent<eng::Rigidbody>()->isKinematic = true;
  hero->addComponent<eng::BoxCollider>();
  auto* heroAnim = hero->addComponent<eng::Animator>();
  heroAnim->addState("Idle");
  heroAnim->declareParameter("run", eng::AnimatorParameterType::Bool);
  auto* walker = hero->addComponent<game::WaypointMover>();
  walker->Speed = 3;

  // Repeats the hero's own starting position; change the two together.
  eng::GameObject* start = scene.create("HeroPosition");
  start->transform().setPosition({-4, 1, -2});
  eng::GameObject* corner = volume(scene, "Waypoint1", game::NextActivate::kNextPointTag, {0, 1, 2});
  eng::GameObject* finish = volume(scene, "FinalPoint", game::NextActivate::kFinalPointTag, {4, 1, 2});
  // The walk is a chain: the mover heads for the corner, and the corner's NextActivate names the
  // finish as the next target. In x and z it goes from (-4, -2) to (0, 2) to (4, 2), which is 1 in
  // front of the board. The finish has no NextActivate, so the chain ends there.
  corner->addComponent<game::NextActivate>()->Target = finish->ref();
  walker->Target = corner->ref();

  // The school bus, at 0.7 of its size (7 long, 2.1 high) to suit this smaller street.
  eng::GameObject* bus = eng::spawnModel(scene, "bus", "BusModel", nullptr, {-20, 1, -4}, {2.5f, 3, 10});
  // The quarter turn lays the bus's length along x, so it drives across the camera's view instead
  // of along it. It starts far to the side, at x -20.
  bus->transform().setEulerAngles({0, 90, 0});
  bus->transform().setLocalScale({0.7f, 0.7f, 0.7f});
  bus->addComponent<game::ObjectMove>()->MoveForward = true;
  bus->setActive(false);

  eng::GameObject* holder = scene.create("ClassSelectionCutScene");
  auto* cut = holder->addComponent<game::ClassSelectionCutScene>();
  // The mover needs the cutscene's object, which did not exist when the mover was set up, so this
  // link is made here.
  walker->ClassSelectionObject = holder->ref();
  cut->Hero = hero->ref();
  // The animator sits on the hero itself, so both references name the same object.
  cut->HeroAnim = hero->ref();
  cut->BusModel = bus->ref();
  cut->HeroPosition = start->ref();
  cut->Env = env->ref();
  cut->HeroFinalPosition = finish->ref();
  // Cameras and kids are added in index order and start inactive, for the cutscene to switch on.
  // The cameras stand at x -10 and 0, the kids at x -6 and -4.
  for (int i = 0; i < 2; ++i) {
    eng::GameObject* v = scene.create("CutsceneCamera" + std::to_string(i));
    v->transform().setPosition({i == 0 ? -10.0f : 0.0f, 4, -14});
    v->addComponent<eng::VirtualCamera>();
    v->setActive(false);
    cut->Cameras.push_back(v->ref());
    eng::GameObject* kid = scene.create("Kid" + std::to_string(i));
    kid->transform().setPosition({-6.0f + 2.0f * float(i), 1, -3});
    eng::spawnCharacter(scene, "classmate_" + std::to_string(i), "Model", kid, {0, -1, 0});
    kid->setActive(false);
    cut->Kids.push_back(kid->ref());
  }
  return *cut;
}

void buildHints(eng::Scene& scene, game::ClassSelectionCutScene& cut) {
  eng::GameObject* canvas = UiKit::canvas(scene, "HintCanvas", 1);
  // Both hints use the same place at the top of the screen, so just one should show at a time: the
  // door's is visible from the start and the board's is hidden. Neither takes touches, so what
  // lies behind stays within reach.
  auto hint = [&](const char* name, const char* text) {
    eng::GameObject* h = UiKit::panel(canvas, name, Anchor::Top, {0, 130}, {620, 80}, FrontEndKit::kPanel);
    h->getComponent<eng::Image>()->raycastTarget = false;
    UiKit::text(h, "Text", UiKit::say(scene, text), UiKit::layout(h, "classSelection", "HintText"), 30)
        ->getComponent<eng::Text>()
        ->color = eng::Color::white();
    return h;
  };
  cut.DoorInstruction = hint("DoorInstruction", "classes.doorHint")->ref();
  cut.ClassInstruction = FrontEndKit::hidden(hint("ClassInstruction", "classes.boardHint"))->ref();

  // The canvas orders here are hints 1, class panel 5, offers 10 and fade 40, so the white screen
  // lies over the others.
  eng::GameObject* fadeCanvas = UiKit::canvas(scene, "FadeCanvas", 40);
  eng::GameObject* white =
      UiKit::panel(fadeCanvas, "WhiteScreen", UiKit::layout(fadeCanvas, "classSelection", "WhiteScreen"),
                   eng::Color::white());
  // The white screen must not take touches, or it would block the buttons below it even when faded
  // out.
  white->getComponent<eng::Image>()->raycastTarget = false;
  // The fade is added to the cutscene's own object, so the two live and go together.
  auto* fade = cut.gameObject().addComponent<game::Fadeinout>();
  fade->WhiteScreen = white->getComponent<eng::Image>()->ref<eng::Image>();
  cut.fade = fade->ref<game::Fadeinout>();
}

void buildBoard(eng::Scene& scene, ClassSelection& cs, game::ClassSelectionCutScene& cut,
                game::TouchClassSelection& touch) {
  eng::GameObject* canvas = UiKit::canvas(scene, "ClassCanvas", 5);
  eng::GameObject* coins =
      UiKit::panel(canvas, "Coins", UiKit::layout(canvas, "classSelection", "Coins"), FrontEndKit::kPanel);
  UiKit::icon(coins, "coin", Anchor::Left, {14, 0}, {60, 60});
  eng::GameObject* score =
      UiKit::text(coins, "ShowScore", "0", UiKit::layout(coins, "classSelection", "ShowScore"), 40);
  score->getComponent<eng::Text>()->color = eng::Color::white();
  cs.ShowScore = FrontEndKit::textRef(score);
  eng::Engine* engine = &scene.engine();
  UiKit::button(canvas, "BackToMenu", UiKit::say(scene, "classes.menu"), Anchor::TopRight, {-30, 30}, kSide,
                [engine] { engine->scenes().load(scenes::kMainMenu); });

  // Hidden at first. The three references below name this one panel, so whichever holder shows or
  // hides it, the others see the same state.
  eng::GameObject* panel = FrontEndKit::hidden(
      UiKit::panel(canvas, "ClassSelectionPanel",
                   UiKit::layout(canvas, "classSelection", "ClassSelectionPanel"), FrontEndKit::kPanel));
  cut.ClassSelectionPanel = panel->ref();
  touch.ClassSelectionPanel = panel->ref();
  cs.LevelSelectionPanel = panel->ref();
  auto cr = cs.ref<ClassSelection>();
  // Classes count from 1, places from 0. Class 6 has n - 1 = 5: column 5 % 4 = 1 and row 5 / 4 =
  // 1, so x is -285 + 190 = -95 and y is 16 + 148 = 164. The row must be divided as whole numbers
  // before it becomes a float. Doors of 160 by 136 leave gaps of 30 and 12.
  for (int n = 1; n <= ClassSelection::kClasses; ++n) {
    // Four doors a row, three rows: the panel fits a 4:3 screen, the doors clear its button.
    const float x = -285.0f + 190.0f * float((n - 1) % 4);
    const float y = 16.0f + 148.0f * float((n - 1) / 4);
    // The handler copies n, so each door keeps its own number after the loop has moved on.
    eng::GameObject* door = UiKit::button(panel, "PlayLevel" + std::to_string(n),
                                          UiKit::say(scene, "classes.class", {{"number", std::to_string(n)}}),
                                          Anchor::Top, {x, y}, {160, 136}, [cr, n] {
                                            if (cr) cr->PlayLevel(n);
                                          });
    // The lock covers its door and offers the unlock.
    eng::GameObject* lock =
        UiKit::button(door, "CheckPanel" + std::to_string(n), UiKit::say(scene, "classes.locked"),
                      Anchor::Center, {}, {160, 136}, [cr, n] {
                        if (cr) cr->CheckPanel(n);
                      });
    UiKit::styleButton(lock, "locked");
    UiKit::icon(lock, "lock", Anchor::Top, {0, 10}, {56, 56});
    // Moves the caption down to make room for the lock icon above it.
    lock->findChild("Text")->getComponent<eng::RectTransform>()->anchoredPosition = {0, 30};
    // Added in class order, so the lock of class n is at index n - 1.
    cs.LockButton.push_back(lock->ref());
  }
  UiKit::button(panel, "Reset", UiKit::say(scene, "classes.lockAgain"), Anchor::Bottom, {0, -10}, kSide,
                call(cs, &ClassSelection::Reset));

  eng::GameObject* offers = UiKit::canvas(scene, "OfferCanvas", 10);
  eng::GameObject* unlock = FrontEndKit::hidden(
      FrontEndKit::dialog(offers, "CanvasUnlock", UiKit::say(scene, "classes.unlockQuestion")));
  // The dialog's box is found by the dialog's name with "Box" added, so renaming the dialog means
  // changing these lookups too.
  UiKit::button(unlock->findChild("CanvasUnlockBox"), "UnlockScore", UiKit::say(scene, "classes.pay"),
                Anchor::Bottom, {-150, -70}, kSide, call(cs, &ClassSelection::UnlockScore));
  UiKit::button(unlock->findChild("CanvasUnlockBox"), "No", UiKit::say(scene, "classes.no"), Anchor::Bottom,
                {150, -70}, kSide, call(cs, &ClassSelection::No));
  cs.CanvasUnlock = unlock->ref();
  eng::GameObject* video = FrontEndKit::hidden(
      FrontEndKit::dialog(offers, "CanvasWatchvideo", UiKit::say(scene, "classes.videoQuestion")));
  eng::GameObject* videoBox = video->findChild("CanvasWatchvideoBox");
  // A finished video opens the class; any other outcome reopens the scene as it was.
  UiKit::button(videoBox, "watchVideo", UiKit::say(scene, "classes.watch"), Anchor::Bottom, {-150, -70},
                kSide, [engine, cr] {
                  // watchVideo() runs before the ad is asked for, so ClassSelection is told of the
                  // choice before an outcome can arrive.
                  if (!cr) return;
                  cr->watchVideo();
                  if (auto* ads = game::VideoAdsManager::Instance(*engine))
                    ads->ShowRewardedVideoAd([cr](eng::AdOutcome outcome) {
                      // The outcome comes later than the press, and the scene may have been left
                      // meanwhile, so the reference is checked a second time.
                      if (!cr) return;
                      if (outcome == eng::AdOutcome::Finished)
                        cr->ifVideoWatched();
                      else
                        cr->ifVideoNotWatched();
                    });
                });
  // The No buttons of both dialogs call the same method.
  UiKit::button(videoBox, "NoCanvasWatchvideo", UiKit::say(scene, "classes.no"), Anchor::Bottom, {150, -70},
                kSide, call(cs, &ClassSelection::No));
  cs.CanvasWatchvideo = video->ref();
}

}  // namespace

void ClassSelectionScene::registerWith(eng::Engine& engine) {
  engine.scenes().registerScene(scenes::kClassSelection, [](eng::Scene& s) { build(s); });
}

// ClassSelection and the touch handler are made first, because buildBoard() fills in their
// references. The wiring is finished before endBuild().
void ClassSelectionScene::build(eng::Scene& scene) {
  scene.beginBuild();
  FrontEndKit::sound(scene, "MenuMusic", FrontEndKit::menuLoop(), true);
  auto* cs = scene.create("ClassSelection")->addComponent<ClassSelection>();
  auto* touch = scene.create("TouchClassSelection")->addComponent<game::TouchClassSelection>();
  game::ClassSelectionCutScene& cut = buildYard(scene);
  touch->cutscene = cut.ref<game::ClassSelectionCutScene>();
  buildHints(scene, cut);
  buildBoard(scene, *cs, cut, *touch);
  scene.endBuild();
}

}  // namespace scenes::frontend
