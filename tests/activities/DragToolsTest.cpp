// [drag] The drag, drop and drawing tools: the free-hand line that stops and turns
// red at its first self-crossing (by the segments' boxes), a finger held still adding
// nothing; the 2D drag's grip, its carry only while the finger is over the prop, and
// the bouncing drop; the solid drag at its screen depth; the grab-and-slide over the
// ground; the timed prompt's miss once its time is out; the props switched on.
#include <gtest/gtest.h>

#include "activities/ClickMoveDropScript06.h"
#include "activities/DragDropOnTouch.h"
#include "activities/DragScript.h"
#include "activities/DrawLinee.h"
#include "activities/Exercise.h"
#include "activities/OffObjects.h"
#include "activities/OnoffObjectsLevel.h"
#include "director/QuestManager.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "scenes/frontend/ArtRoomScene.h"
#include "scenes/level/UiKit.h"
#include "tests/support/Clicks.h"

namespace {

using game::DrawLinee;
// Every test frame is one 60th of a second, so a test turns seconds into frames by dividing: 2.9 /
// kDt is about 174 frames.
constexpr double kDt = 1.0 / 60.0;

// A bare engine with an input service and one camera tagged MainCamera, ten units in front of the
// z = 0 plane where most of the tests work. The member s refers into engine, so engine has to stay
// declared before it.
struct Room {
  eng::Engine engine;
  eng::Scene& s = engine.scene();
  eng::Camera* cam = nullptr;
  Room() {
    engine.service<eng::Input>();
    eng::GameObject* c = s.create("MainCamera");
    c->setTag("MainCamera");
    c->transform().setPosition({0, 0, -10});
    cam = c->addComponent<eng::Camera>();
  }
  eng::Input& input() { return engine.service<eng::Input>(); }
  // Projects a world point to pixels and drops the depth. The tests aim the pointer through this,
  // so they hold whatever the screen size or field of view is.
  eng::Vec2 screenOf(eng::Vec3 world) {
    eng::Vec3 p = cam->worldToScreenPoint(world);
    return {p.x, p.y};
  }
  // Pointer calls are made between calls to this one; a test looks at their effect after at least
  // one frame has run.
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kDt);
  }
};

// A point on the z = 0 plane, which is the drawing board's plane in these tests.
eng::Vec3 v(float x, float y) { return {x, y, 0}; }

// Pins the meeting rule case by case: boxes that overlap or touch count as meeting, unless the two
// segments share an end. Neighbouring segments of one line do share an end, so without that
// exception a line would cross itself at its first corner.
TEST(DrawLineeTest, SegmentsMeetWhenTheirBoxesOverlapAndTheyShareNoEnd) {
  struct Case {
    const char* name;
    DrawLinee::myLine a, b;
    bool meet;
  };
  // In the second case the boxes share x 1.5 to 2 and y 0 to 0.2, yet at x = 1.5 the first segment
  // is already at y = 0.75, so only the boxes meet. In "edge to edge" both boxes reach x = 1 but
  // one ends at y = 1 and the other starts at y = 2. In the last case the boxes touch along y = 1,
  // so the false comes from the shared end, which is compared without z.
  const Case cases[] = {
      {"crossing", {v(0, 0), v(2, 2)}, {v(0, 2), v(2, 0)}, true},
      {"boxes overlap without a crossing", {v(0, 0), v(2, 1)}, {v(1.5f, 0), v(3, 0.2f)}, true},
      {"a shared end", {v(0, 0), v(1, 1)}, {v(1, 1), v(2, 3)}, false},
      {"edge to edge", {v(0, 0), v(1, 1)}, {v(1, 2), v(2, 3)}, false},
      {"boxes touch at a side", {v(0, 0), v(1, 1)}, {v(1, 0.5f), v(2, 0.7f)}, true},
      {"apart", {v(0, 0), v(1, 1)}, {v(3, 3), v(4, 5)}, false},
      {"shared end by x and y, other z", {v(0, 0), v(1, 1)}, {{1, 1, 5}, v(0, 1)}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(DrawLinee::isLinesIntersect(c.a, c.b), c.meet) << c.name;
}

// Feeds points straight to addPoint, with no pointer, so the shape of the line is exact and
// doesn't depend on projection.
TEST(DrawLineeTest, ALineBackOverItselfTurnsRedAtTheFirstOverlappingBoxAndStops) {
  Room r;
  auto* draw = r.s.create("Board")->addComponent<DrawLinee>();
  r.frames(1);
  ASSERT_TRUE(draw->line);
  EXPECT_FLOAT_EQ(draw->line->startWidth, DrawLinee::kWidth);
  // Set by hand because no press is sent; the test later checks that the crossing itself clears
  // it.
  draw->isMousePressed = true;
  // Up the diagonal, right, up, then back down-left under the diagonal: the newest
  // segment never meets the diagonal, but its box reaches into the diagonal's box.
  for (eng::Vec3 p : {v(0, 0), v(2, 2), v(3, 2), v(3, 3)}) draw->addPoint(p);
  // Nothing has met so far: the third segment stands at x = 3, clear of the diagonal's box, which
  // ends at x = 2, and each other pair shares an end.
  EXPECT_FALSE(draw->crossed());
  EXPECT_TRUE(draw->isMousePressed);
  EXPECT_EQ(draw->line->startColor, DrawLinee::kDrawing);
  // The new segment's box spans x 1.8 to 3 and y 0.2 to 3, so it overlaps the diagonal's 0 to 2
  // square between x = 1.8 and x = 2.
  draw->addPoint(v(1.8f, 0.2f));
  EXPECT_TRUE(draw->crossed());
  EXPECT_FALSE(draw->isMousePressed) << "the drawing stops";
  EXPECT_EQ(draw->line->startColor, DrawLinee::kCrossed);
  EXPECT_EQ(draw->line->endColor, DrawLinee::kCrossed);
  // Four points before the crossing and the one that caused it: the crossing point is kept in the
  // line.
  EXPECT_EQ(draw->line->positionCount(), 5) << "the line stays as drawn";
}

// Drives the line through the real pointer: a hold, a move, a release and a second press.
// Positions go to pixels and back, so x is compared with a tolerance, while z must be exactly 0.
TEST(DrawLineeTest, AFingerHeldStillAddsNoPointsAndANewPressStartsAfreshInGreen) {
  Room r;
  auto* draw = r.s.create("Board")->addComponent<DrawLinee>();
  r.frames(1);
  const eng::Vec2 at = r.screenOf(v(0, 0));
  r.input().pointerDown(0, at, eng::PointerKind::Mouse);
  r.frames(10);
  EXPECT_EQ(draw->pointsList.size(), 1u) << "held still";
  r.input().pointerMove(0, r.screenOf(v(1, 0.5f)), eng::PointerKind::Mouse);
  // Five frames at the new place add one point, not five, because a point is added when the
  // position changes and not once a frame.
  r.frames(5);
  EXPECT_EQ(draw->pointsList.size(), 2u);
  EXPECT_NEAR(draw->pointsList[1].x, 1, 1e-3);
  EXPECT_EQ(draw->pointsList[1].z, 0) << "on the board's plane";
  r.input().pointerUp(0, r.screenOf(v(1, 0.5f)), eng::PointerKind::Mouse);
  r.frames(2);
  EXPECT_FALSE(draw->isMousePressed);
  // One point after this press shows that the two points of the earlier stroke were thrown away
  // and not continued.
  r.input().pointerDown(0, r.screenOf(v(-1, -1)), eng::PointerKind::Mouse);
  r.frames(2);
  EXPECT_EQ(draw->pointsList.size(), 1u);
  EXPECT_EQ(draw->line->positionCount(), 1);
  EXPECT_EQ(draw->line->startColor, DrawLinee::kDrawing);
}

// A circle of radius 0.5 at the origin with the drag script on it. Room is built first, so s is
// ready when these members use it, and ball must stay declared ahead of its components.
struct Ball : Room {
  eng::GameObject* ball = s.create("Ball");
  eng::Rigidbody2D* body = ball->addComponent<eng::Rigidbody2D>();
  eng::CircleCollider2D* circle = ball->addComponent<eng::CircleCollider2D>();
  game::DragScript* drag = ball->addComponent<game::DragScript>();
  Ball() {
    // Without gravity the ball rests at the origin until a test lets it go, so any movement before
    // that comes from the drag.
    body->gravityScale = 0;
    circle->radius = 0.5f;
    frames(1);
  }
};

// The touch at x = 2 is 1.5 units outside the circle's edge at x = 0.5.
TEST(DragScriptTest, ATouchBesideTheBallDoesNotGripIt) {
  Ball b;
  b.input().pointerDown(0, b.screenOf(v(2, 0)));
  b.frames(2);
  EXPECT_FALSE(b.drag->moveAllowed);
}

// Follows one drag from grip to fall. While held, the body has its rotation frozen, no gravity and
// a default material; the release undoes the freeze and sets the gravity and the bouncy material.
TEST(DragScriptTest, GripCarriesTheBallAtTheGripAndReleaseDropsItToBounce) {
  Ball b;
  b.input().pointerDown(0, b.screenOf(v(0.2f, 0.1f)));
  b.frames(1);
  ASSERT_TRUE(b.drag->moveAllowed);
  // The grip is remembered as the offset from the ball's centre to the finger, which keeps the
  // ball from jumping to centre itself under the finger.
  EXPECT_NEAR(b.drag->deltaX, 0.2f, 0.02f);
  EXPECT_NEAR(b.drag->deltaY, 0.1f, 0.02f);
  EXPECT_TRUE(b.body->freezeRotation);
  EXPECT_EQ(b.body->gravityScale, 0);
  EXPECT_EQ(b.circle->material, eng::PhysicsMaterial2D{}) << "no bounce while held";
  // The finger goes to x = 0.35, still inside the circle, and the ball lands at 0.35 - 0.2 = 0.15,
  // the finger less the grip offset.
  b.input().pointerMove(0, b.screenOf(v(0.35f, 0.1f)));
  b.frames(3);
  EXPECT_NEAR(b.ball->transform().position().x, 0.15f, 0.03f) << "carried at the grip";
  // Off the ball: it stays where it was.
  b.input().pointerMove(0, b.screenOf(v(3, 3)));
  b.frames(3);
  EXPECT_NEAR(b.ball->transform().position().x, 0.15f, 0.03f);
  // The finger is lifted far from the ball, and the release must still end the grip.
  b.input().pointerUp(0, b.screenOf(v(3, 3)));
  b.frames(1);
  EXPECT_FALSE(b.drag->moveAllowed);
  EXPECT_FALSE(b.body->freezeRotation);
  EXPECT_EQ(b.body->gravityScale, game::DragScript::kGravityAfter);
  EXPECT_FLOAT_EQ(b.circle->material.bounciness, 0.75f);
  EXPECT_FLOAT_EQ(b.circle->material.friction, 0.4f);
  // The height is taken just after the release; half a second later the ball must be more than 0.5
  // lower.
  const float y = b.ball->transform().position().y;
  b.frames(30);
  EXPECT_LT(b.ball->transform().position().y, y - 0.5f) << "it falls";
}

// Presses a solid prop and moves the finger sideways. The prop must move in x while its distance
// from the camera, as worldToScreenPoint gives it in z, stays what it was at the press.
TEST(DragDropOnTouchTest, APressedPropFollowsTheFingerAtItsScreenDepth) {
  Room r;
  eng::GameObject* bag = r.s.create("Bag");
  bag->transform().setPosition({0, 0, 2});
  bag->addComponent<eng::BoxCollider>()->size = {1, 1, 1};
  auto* drag = bag->addComponent<game::DragDropOnTouch>();
  r.frames(2);
  // The point is off the bag's centre but inside its unit box, so the press hits the bag.
  const eng::Vec2 grip = r.screenOf({0.2f, 0.2f, 2});
  r.input().pointerDown(0, grip);
  r.frames(1);
  ASSERT_TRUE(drag->dragging());
  // Read after the press has been handled, since the drag is under way by then and Dist holds the
  // grabbed depth.
  const float depth = drag->Dist.z;
  r.input().pointerMove(0, grip + eng::Vec2{100, 0});
  r.frames(2);
  EXPECT_GT(bag->transform().position().x, 0.3f) << "it follows the finger";
  EXPECT_NEAR(r.cam->worldToScreenPoint(bag->transform().position()).z, depth, 1e-3) << "at its depth";
  r.input().pointerUp(0, grip + eng::Vec2{100, 0});
  r.frames(1);
  EXPECT_FALSE(drag->dragging());
}

// Grabs a chair, slides it over a floor and drops it. The camera looks down at 45 degrees, so a
// pointer position picks out a place on the floor.
TEST(ClickMoveDropTest, AGrabbedPropSlidesOverTheGroundUntilDropped) {
  Room r;
  r.cam->transform().setPosition({0, 5, -5});
  r.cam->transform().lookAt({0, 0, 0});
  eng::GameObject* floor = r.s.create("Floor");
  floor->setLayer(9);
  // The floor is 0.1 thick and centred at -0.05, so its top is at y = 0 and the chair, one unit
  // high and centred at 0.5, stands exactly on it.
  floor->transform().setPosition({0, -0.05f, 0});
  floor->addComponent<eng::BoxCollider>()->size = {20, 0.1f, 20};
  eng::GameObject* chair = r.s.create("Chair");
  chair->setLayer(8);
  chair->transform().setPosition({0, 0.5f, 0});
  chair->addComponent<eng::BoxCollider>()->size = {1, 1, 1};
  auto* rb = chair->addComponent<eng::Rigidbody>();
  eng::GameObject* marker = r.s.create("Marker");
  auto* move = r.s.create("Mover")->addComponent<game::ClickMoveDropScript06>();
  // The masks hold one bit per layer: bit 8 matches the chair and bit 9 the floor, so these must
  // change together with the setLayer calls above.
  move->WhatIsMoveableObject = 1u << 8;
  move->WhatIsGround = 1u << 9;
  move->mousePosMarker = marker->ref();
  r.frames(2);
  EXPECT_FALSE(marker->activeSelf());
  r.input().pointerDown(0, r.screenOf({0, 0.5f, 0}));
  r.frames(1);
  ASSERT_TRUE(move->moveabaleObjectGrabbed);
  // The body is kinematic for as long as the chair is held, so physics doesn't pull at it; the
  // drop must turn this off again.
  EXPECT_TRUE(rb->isKinematic);
  EXPECT_TRUE(marker->activeSelf());
  // The target is on the floor's top, so the chair should reach x = 2 with its height set by the
  // offset from the ground.
  r.input().pointerMove(0, r.screenOf({2, 0, 1}));
  r.frames(2);
  EXPECT_NEAR(chair->transform().position().x, 2, 0.1f);
  EXPECT_NEAR(chair->transform().position().y, move->moYOffsetFromGround, 0.05f);
  r.input().pointerUp(0, r.screenOf({2, 0, 1}));
  r.frames(2);
  EXPECT_TRUE(move->moveabaleObjectGrabbed) << "lifting the finger keeps the grab";
  // The grab ends by this call and not by the pointer, so the test makes it directly.
  move->DropMoveableObject();
  r.frames(1);
  EXPECT_FALSE(move->moveabaleObjectGrabbed);
  EXPECT_FALSE(rb->isKinematic);
  EXPECT_FALSE(marker->activeSelf());
}

// The director with its rhythm lesson, and a prompt that reports to it. The director is created
// before the prompt, and after the one frame the prompt is expected to have its QuestM.
struct Prompt : Room {
  eng::GameObject* director = s.create("GameManager");
  game::QuestManager* qm = director->addComponent<game::QuestManager>();
  game::Exercise* rhythm = director->addComponent<game::Exercise>();
  eng::GameObject* prompt = s.create("Prompt");
  game::OffObjects* off = prompt->addComponent<game::OffObjects>();
  Prompt() {
    qm->setEnabled(false);  // only its object is needed here
    frames(1);
  }
};

// Checks on both sides of the time limit: after about 2.9 seconds nothing has happened, after
// about 3.1 the miss is counted. Miss counts down, so one miss makes it one lower. The prompt then
// hides itself and its component is disabled.
TEST(OffObjectsTest, APromptNotAnsweredInItsTimeCountsAMissAndGoes) {
  Prompt p;
  ASSERT_TRUE(p.off->QuestM);
  const int misses = p.rhythm->Miss;
  p.off->OffObject();
  p.frames(int(2.9 / kDt));
  EXPECT_EQ(p.rhythm->Miss, misses);
  EXPECT_TRUE(p.prompt->activeSelf());
  p.frames(int(0.2 / kDt));
  EXPECT_EQ(p.rhythm->Miss, misses - 1);
  EXPECT_FALSE(p.prompt->activeSelf());
  EXPECT_FALSE(p.off->enabled());
}

// Halfway through the 3 seconds the bar must be half full; the tolerance of 0.03 is about five
// frames. Hiding the prompt stands for the answer, and running on to 4.5 seconds shows that the
// hidden prompt no longer charges a miss.
TEST(OffObjectsTest, APromptAnsweredInTimeCountsNoMissAndItsBarShowsTheTimeLeft) {
  Prompt p;
  eng::GameObject* bar = p.s.create("Bar", p.prompt);
  auto* fill = bar->addComponent<eng::Image>();
  // The bar is handed over before OffObject starts the countdown.
  p.off->TimeBar = fill->ref<eng::Image>();
  const int misses = p.rhythm->Miss;
  p.off->OffObject();
  p.frames(int(1.5 / kDt));
  EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.03f);
  p.prompt->setActive(false);  // answered
  p.frames(int(3 / kDt));
  EXPECT_EQ(p.rhythm->Miss, misses);
}

// Both props are off before the component is added, so after one frame only its start can have
// switched them on.
TEST(OnoffObjectsLevelTest, SwitchesItsTwoPropsOnAtStart) {
  Room r;
  eng::GameObject* engineToy = r.s.create("Engine");
  eng::GameObject* train = r.s.create("Train");
  engineToy->setActive(false);
  train->setActive(false);
  auto* on = r.s.create("Toys")->addComponent<game::OnoffObjectsLevel>();
  on->InsideObjectEngine = engineToy->ref();
  on->InsideObjectTrain1 = train->ref();
  r.frames(1);
  EXPECT_TRUE(engineToy->activeSelf());
  EXPECT_TRUE(train->activeSelf());
}

}  // namespace

namespace {

// Loads the real art room scene instead of a hand-made one. The services are created and the scene
// registered before loadNow builds it, and two frames let it settle before a test clicks.
struct ArtRoom {
  eng::Engine engine;
  ArtRoom() {
    engine.service<eng::UiSystem>();
    engine.service<eng::Input>();
    scenes::frontend::ArtRoomScene::registerWith(engine);
    engine.scenes().loadNow("ArtRoom");
    engine.runFrames(2);
  }
  eng::GameObject* find(const char* name) { return engine.scene().find(name); }
};

// Runs two prompts in the same room: the first is left alone for 3.2 seconds, past its limit, and
// the second is answered with a stroke. A prompt that has gone shows up as a null from find.
TEST(ArtRoomTest, AStrokeOnTheBoardAnswersTheQuickDrawPromptAndAnUnansweredOneRunsOut) {
  ArtRoom room;
  ASSERT_TRUE(qtest::clickButton(room.engine, "OffObject"));
  room.engine.runFrames(2);
  ASSERT_NE(room.find("QuickDrawPrompt"), nullptr);
  room.engine.runSeconds(3.2);
  EXPECT_EQ(room.find("QuickDrawPrompt"), nullptr) << "its time ran out";

  ASSERT_TRUE(qtest::clickButton(room.engine, "OffObject"));
  room.engine.runFrames(2);
  eng::GameObject* board = room.find("DrawingBoard");
  ASSERT_NE(board, nullptr);
  // Aims at the board's centre through the main camera, so the test follows the scene if the board
  // is moved.
  eng::Vec3 at = eng::Camera::main(room.engine.scene())->worldToScreenPoint(board->transform().position());
  auto& input = room.engine.service<eng::Input>();
  input.pointerDown(0, {at.x, at.y}, eng::PointerKind::Mouse);
  room.engine.runFrames(2);
  EXPECT_EQ(room.find("QuickDrawPrompt"), nullptr) << "answered by the stroke";
  // The press that answers the prompt is also the first point of the drawing; it isn't swallowed
  // by the prompt.
  EXPECT_EQ(board->getComponent<game::DrawLinee>()->pointsList.size(), 1u);
  input.pointerUp(0, {at.x, at.y}, eng::PointerKind::Mouse);
}

}  // namespace
