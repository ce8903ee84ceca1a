/*
 * Builds a play room from primitive shapes, models and activity components, and wires them to one
 * another by reference. The board, the balls, the bag and the chair each add themselves to one
 * list of props, which goes to DrawLine once it is full. The order in build() matters: the canvas
 * comes before the floor props, which put a button on it, and the board comes before the prompt,
 * which finds it by name. Button handlers hold references and check them when pressed.
 */
#include "scenes/frontend/ArtRoomScene.h"

#include <string>

#include "activities/ClickMoveDropScript06.h"
#include "activities/DragDropOnTouch.h"
#include "activities/DragScript.h"
#include "activities/DrawLine.h"
#include "activities/DrawLinee.h"
#include "activities/OffObjects.h"
#include "activities/OnoffObjectsLevel.h"
#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/model/ModelInstance.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/frontend/FrontEndKit.h"

namespace scenes::frontend {

namespace {

// Used both as layer numbers on objects and as bit positions in the mover's masks: 1u << 8 is 256
// and 1u << 9 is 512. Object and mask must use the same constant, or the mover won't match them.
constexpr int kMoveableLayer = 8, kGroundLayer = 9;

// A visible shape with no collider; callers that need physics add one and repeat the size. The
// size goes to the mesh and the transform keeps its scale, so children are not stretched. A null
// parent puts the shape at the top of the scene.
eng::GameObject* shape(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                       eng::MeshShape mesh, eng::Color c, eng::Vec3 at, eng::Vec3 size) {
  eng::GameObject* o = scene.create(name, parent);
  o->transform().setPosition(at);
  o->addComponent<eng::MeshRenderer>(mesh, c, size);
  return o;
}

void buildRoom(eng::Scene& scene) {
  FrontEndKit::mainCamera(scene, {0, 1.6f, -6.5f}, {8, 0, 0});
  // The floor is 0.1 thick and centred at -0.05, so its top is at height 0. The heights of the
  // bag, chair and toys count from there.
  eng::GameObject* floor = shape(scene, "Floor", nullptr, eng::MeshShape::Box, {0.85f, 0.72f, 0.55f, 1},
                                 {0, -0.05f, 0}, {14, 0.1f, 14});
  floor->addComponent<eng::BoxCollider>()->size = {14, 0.1f, 14};
  floor->setLayer(kGroundLayer);
  shape(scene, "BackWall", nullptr, eng::MeshShape::Box, {0.98f, 0.9f, 0.75f, 1}, {0, 2.5f, 0.4f},
        {14, 5, 0.1f});
}

// The board stands at z 0, where the line is drawn; its frame and surface sit just behind.
void buildBoard(eng::Scene& scene, std::vector<eng::Ref<eng::GameObject>>& props) {
  // The frame is 0.2 larger than the surface each way, which shows as a rim of 0.1. Seen from the
  // camera at negative z, the surface's face at 0.06 lies before the frame's at 0.095, and the
  // line at 0 before both.
  shape(scene, "BoardFrame", nullptr, eng::MeshShape::Box, {0.55f, 0.35f, 0.2f, 1}, {-1.9f, 1.75f, 0.12f},
        {3.4f, 2.3f, 0.05f});
  shape(scene, "BoardSurface", nullptr, eng::MeshShape::Box, eng::Color::white(), {-1.9f, 1.75f, 0.08f},
        {3.2f, 2.1f, 0.04f});
  eng::GameObject* board = scene.create("DrawingBoard");
  board->transform().setPosition({-1.9f, 1.75f, 0});
  auto* draw = board->addComponent<game::DrawLinee>();
  // The surface's half size is 1.6 by 1.05, so strokes stop 0.05 short of its edge.
  draw->boardHalfSize = {1.55f, 1.0f};
  props.push_back(board->ref());
}

// Balls on a shelf in the 2D world (the X/Y plane at z 0), to drag and drop.
void buildBalls(eng::Scene& scene, std::vector<eng::Ref<eng::GameObject>>& props) {
  eng::GameObject* shelf = shape(scene, "BallShelf", nullptr, eng::MeshShape::Box, {0.45f, 0.3f, 0.2f, 1},
                                 {1.9f, 0.7f, 0}, {2.6f, 0.1f, 0.4f});
  shelf->addComponent<eng::BoxCollider2D>()->size = {2.6f, 0.1f};
  // Unseen walls at the two ends of the shelf, 1.9 - 1.3 = 0.6 and 1.9 + 1.3 = 3.2, so a ball
  // can't roll off. They reach from 0.6 to 2.6 in height.
  for (float x : {0.6f, 3.2f}) {
    eng::GameObject* side = scene.create("ShelfSide", shelf);
    side->transform().setPosition({x, 1.6f, 0});
    side->addComponent<eng::BoxCollider2D>()->size = {0.1f, 2};
  }
  const eng::Color colours[] = {{0.95f, 0.3f, 0.3f, 1}, {0.3f, 0.6f, 0.95f, 1}, {1, 0.8f, 0.2f, 1}};
  // The balls start at x 1.2, 1.9 and 2.6, with 0.2 between neighbours. Their undersides are at
  // 0.95 and the shelf's top at 0.75, so they drop a little as the room opens.
  for (int i = 0; i < 3; ++i) {
    eng::GameObject* ball = shape(scene, "Ball" + std::to_string(i), nullptr, eng::MeshShape::Sphere,
                                  colours[i], {1.2f + 0.7f * float(i), 1.2f, 0}, eng::Vec3::one() * 0.5f);
    ball->addComponent<eng::Rigidbody2D>()->gravityScale = 2;
    // Half of the 0.5 mesh size, so the ball touches where it is seen to touch.
    ball->addComponent<eng::CircleCollider2D>()->radius = 0.25f;
    ball->addComponent<game::DragScript>();
    props.push_back(ball->ref());
  }
}

void buildFloorProps(eng::Scene& scene, std::vector<eng::Ref<eng::GameObject>>& props,
                     eng::GameObject* canvas) {
  // The schoolbag drags in the plane of the screen, its shadow on the floor below.
  eng::GameObject* bag = scene.create("Schoolbag");
  bag->transform().setPosition({1.2f, 0.35f, -2.2f});
  bag->addComponent<eng::BoxCollider>()->size = {0.5f, 0.6f, 0.3f};
  eng::spawnModel(scene, "schoolbag", "BagModel", bag, {0, -0.3f, 0});
  // The bag's centre is at 0.35, so -0.33 puts the shadow 0.02 above the floor, clear of its
  // surface. The chair's numbers work the same way: 0.45 - 0.43.
  bag->addComponent<eng::BlobShadow>(0.35f)->height = -0.33f;
  bag->addComponent<game::DragDropOnTouch>();
  props.push_back(bag->ref());

  // The chair slides over the floor under the finger, a ring marking the spot.
  eng::GameObject* chair = scene.create("Chair");
  chair->transform().setPosition({-1.5f, 0.45f, -2.5f});
  chair->setLayer(kMoveableLayer);
  chair->addComponent<eng::BoxCollider>()->size = {0.6f, 0.9f, 0.6f};
  chair->addComponent<eng::Rigidbody>();
  eng::spawnModel(scene, "chair", "ChairModel", chair, {0, -0.45f, 0});
  chair->addComponent<eng::BlobShadow>(0.45f)->height = -0.43f;
  eng::GameObject* marker = shape(scene, "MoveMarker", nullptr, eng::MeshShape::Cylinder, {1, 0.85f, 0.1f, 1},
                                  {0, 0, 0}, {0.8f, 0.02f, 0.8f});
  eng::GameObject* mover = scene.create("ClickMoveDrop");
  auto* move = mover->addComponent<game::ClickMoveDropScript06>();
  move->WhatIsMoveableObject = 1u << kMoveableLayer;
  move->WhatIsGround = 1u << kGroundLayer;
  // The chair's centre is half its height of 0.9 above the floor; this offset keeps it there while
  // it slides, neither sunk in nor floating.
  move->moYOffsetFromGround = 0.45f;
  move->mousePosMarker = marker->ref();
  // The button belongs to the canvas and the mover to the scene, so the handler holds a reference
  // and does nothing if the mover is gone.
  auto mr = move->ref<game::ClickMoveDropScript06>();
  move->dropControl = UiKit::button(canvas, "DropMoveableObject", UiKit::say(canvas, "artRoom.drop"),
                                    UiKit::layout(canvas, "artRoom", "DropMoveableObject"),
                                    [mr] {
                                      if (mr) mr->DropMoveableObject();
                                    })
                          ->ref();
  props.push_back(chair->ref());

  // Toys switched on as the room opens.
  eng::GameObject* engine = shape(scene, "InsideObjectEngine", nullptr, eng::MeshShape::Box,
                                  {0.2f, 0.5f, 0.9f, 1}, {3.2f, 0.2f, -1.5f}, {0.6f, 0.4f, 0.4f});
  eng::GameObject* train = shape(scene, "InsideObjectTrain1", nullptr, eng::MeshShape::Box,
                                 {0.9f, 0.3f, 0.3f, 1}, {3.9f, 0.15f, -1.5f}, {0.6f, 0.3f, 0.4f});
  // Centred at half their heights, 0.2 and 0.15, both toys stand on the floor. They start
  // inactive, and OnoffObjectsLevel gets references to them.
  for (eng::GameObject* toy : {engine, train}) {
    toy->addComponent<eng::BlobShadow>(0.4f);
    toy->setActive(false);
  }
  auto* toys = scene.create("OnoffObjectsLevel")->addComponent<game::OnoffObjectsLevel>();
  toys->InsideObjectEngine = engine->ref();
  toys->InsideObjectTrain1 = train->ref();
}

// A timed prompt: "Quick draw" starts it; its bar empties over 3 s, then it goes,
// unless a stroke on the board answers it first.
void buildPrompt(eng::Scene& scene, eng::GameObject* canvas) {
  eng::GameObject* prompt = UiKit::panel(
      canvas, "QuickDrawPrompt", UiKit::layout(canvas, "artRoom", "QuickDrawPrompt"), FrontEndKit::kPanel);
  UiKit::stylePanel(prompt, "card");
  // The card takes no touches itself, so a stroke that begins under it can still reach the board.
  prompt->getComponent<eng::Image>()->raycastTarget = false;
  UiKit::text(prompt, "QuickDrawText", UiKit::say(canvas, "artRoom.quickDrawPrompt"),
              UiKit::layout(prompt, "artRoom", "QuickDrawText"), 28);
  eng::Image* bar =
      FrontEndKit::bar(prompt, "QuickDrawTime", Anchor::Bottom, {0, -22}, {480, 22}, {1, 0.55f, 0.15f, 1});
  bar->fillMethod = eng::FillMethod::Horizontal;
  auto* off = prompt->addComponent<game::OffObjects>();
  off->TimeBar = bar->ref<eng::Image>();
  prompt->setActive(false);
  // Drawing on the board answers it.
  if (eng::GameObject* board = scene.find("DrawingBoard"))
    if (auto* draw = board->getComponent<game::DrawLinee>()) draw->promptToAnswer = prompt->ref();
  auto pr = prompt->ref();
  auto offr = off->ref<game::OffObjects>();
  UiKit::button(canvas, "OffObject", UiKit::say(canvas, "artRoom.quickDraw"),
                UiKit::layout(canvas, "artRoom", "OffObject"), [pr, offr] {
                  if (!pr || !offr) return;
                  // The panel is shown and the component enabled before OffObject() is called, so
                  // a later press starts from the same state as the first.
                  pr->setActive(true);
                  offr->setEnabled(true);
                  offr->OffObject();
                });
}

}  // namespace

void ArtRoomScene::registerWith(eng::Engine& engine) {
  engine.scenes().registerScene(scenes::kArtRoom, [](eng::Scene& s) { build(s); });
}

void ArtRoomScene::build(eng::Scene& scene) {
  scene.beginBuild();
  buildRoom(scene);
  eng::GameObject* canvas = UiKit::canvas(scene, "ArtRoomCanvas", 0);
  std::vector<eng::Ref<eng::GameObject>> props;
  buildBoard(scene, props);
  buildBalls(scene, props);
  buildFloorProps(scene, props, canvas);
  buildPrompt(scene, canvas);
  // Objects takes a copy of the list, so this must follow the last builder that adds a prop.
  scene.create("DrawLine")->addComponent<game::DrawLine>()->Objects = props;
  eng::Engine* engine = &scene.engine();
  UiKit::button(canvas, "BackToMenu", UiKit::say(canvas, "artRoom.back"),
                UiKit::layout(canvas, "artRoom", "BackToMenu"),
                [engine] { engine->scenes().load(scenes::kMainMenu); });
  scene.endBuild();
}

}  // namespace scenes::frontend
