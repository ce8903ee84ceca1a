// [touch] The touch router: what counts as a tap, the rows tested in order on one
// hit, the board and table acting on their first touch only, the main door, and a
// real ray from the main camera.
#include "LessonFixture.h"
#include "cutscenes/WaypointMover.h"
#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/input/Input.h"
#include "engine/kits/FollowCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace game::test {
namespace {

// Tests the touch router from both of its ends. The tap tests feed pointer events to the input
// service, run frames and look at whether the router casts a ray; the row tests skip input and
// call touched with an object whose tag they set by hand. What a touch does then shows in the
// object's tag, the panels, the camera and the lesson state. Later touches in a test build on the
// earlier ones, so the order of calls matters throughout. The last test joins both ends with a
// real ray.
class RouterTest : public LessonTest {
 protected:
  eng::Input& input() { return engine->service<eng::Input>(); }
  // Counts the taps the router casts, hitting nothing.
  void countCasts() {
    // Replaces the real ray, so a tap is judged whatever stands under the pointer, and reporting
    // no hit keeps the rows from changing the scene between frames.
    router->rayCaster = [this](eng::Vec2) {
      ++casts;
      return static_cast<eng::GameObject*>(nullptr);
    };
  }
  int casts = 0;
};

struct TapCase {
  const char* name;
  // Pointer events before the judged frame, then in it.
  std::function<void(eng::Input&)> before, during;
  // Casts expected in the judged frame alone: 1 for a tap, 0 for anything else.
  int casts;
};
// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// its function objects.
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class Taps : public RouterTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(Taps, OnlyASingleNewTouchOrALeftClickIsATap) {
  load(2);
  countCasts();
  GetParam().before(input());
  // Gives the earlier events a frame of their own, so a pointer pressed there is held, no longer
  // new, in the judged frame.
  frames(1);
  // A press in the first frame is itself a tap. Without this reset, "AHeldFinger" would count that
  // press and read 1 instead of 0.
  casts = 0;
  GetParam().during(input());
  frames(1);
  EXPECT_EQ(casts, GetParam().casts);
}

const eng::Vec2 kAt{640, 360};
// Used as "before", it leaves no pointer down; used as "during", it leaves the earlier press
// simply held.
auto nothing = [](eng::Input&) {};

INSTANTIATE_TEST_SUITE_P(
    RouterTest, Taps,
    ::testing::Values(TapCase{"OneNewTouch", nothing, [](eng::Input& in) { in.pointerDown(1, kAt); }, 1},
                      TapCase{"LeftClick", nothing,
                              [](eng::Input& in) { in.pointerDown(0, kAt, eng::PointerKind::Mouse); }, 1},
                      TapCase{"TwoNewTouches", nothing,
                              [](eng::Input& in) {
                                // Both fingers land in the same frame, and neither is taken as the
                                // tap.
                                in.pointerDown(1, kAt);
                                in.pointerDown(2, {100, 100});
                              },
                              0},
                      TapCase{"ASecondFingerJoiningAHeldOne", [](eng::Input& in) { in.pointerDown(1, kAt); },
                              [](eng::Input& in) {
                                // Only this touch is new, but finger 1 is still down, so being new
                                // is not enough: it must also be the only touch.
                                in.pointerDown(2, {100, 100});
                              },
                              0},
                      TapCase{"AMovingFinger", [](eng::Input& in) { in.pointerDown(1, kAt); },
                              [](eng::Input& in) {
                                in.pointerMove(1, {700, 360});
                              },
                              0},
                      TapCase{"AHeldFinger", [](eng::Input& in) { in.pointerDown(1, kAt); }, nothing, 0},
                      TapCase{"AHeldMouseButton",
                              [](eng::Input& in) { in.pointerDown(0, kAt, eng::PointerKind::Mouse); },
                              nothing, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RouterTest, TheBoardActsOnItsFirstTouchOnly) {
  load(2);
  eng::GameObject& board = *qm->WhiteBoard;
  board.setTag("MultipleChoice");
  router->touched(board);
  EXPECT_EQ(router->b, 1);
  EXPECT_EQ(board.tag(), "Untagged") << "the row retags the board";
  EXPECT_TRUE(qm->pausechecking);
  seconds(1.1);
  EXPECT_TRUE(shown("MultipleChoicePanel"));
  const int asked = quiz->value;
  // The first touch cleared the tag, so it is set again by hand before each later touch. Otherwise
  // no row would match and the checks below would prove nothing about repeated starts.
  board.setTag("AnimalGuess");
  router->touched(board);
  board.setTag("MultipleChoice");
  router->touched(board);
  seconds(1.1);
  EXPECT_EQ(router->b, 3);
  EXPECT_FALSE(shown("AnimalGuessPanel")) << "the board and guessing game share one first touch";
  EXPECT_EQ(quiz->numbers.size(), 1u) << "no second quiz start";
  EXPECT_EQ(quiz->value, asked);
}

TEST_F(RouterTest, TheTableBringsTheCameraCloseAndStartsTheInstructionsOnce) {
  load(4);
  eng::GameObject& table = *qm->Table;
  table.setTag("Table");
  router->touched(table);
  EXPECT_EQ(table.tag(), "Untagged");
  EXPECT_FALSE(qm->DirectionLight->activeSelf());
  EXPECT_TRUE(chem->TableObject->activeSelf());
  // No frame runs between the touch and these checks, so touched has to set the camera's target
  // and values itself, not ease towards them later.
  auto* cam = qm->MainCam->getComponent<eng::Camera>();
  auto* follow = qm->MainCam->getComponent<eng::FollowCamera>();
  // Close in front of the bench itself, whoever tapped it from where.
  EXPECT_EQ(follow->getTarget(), &table);
  EXPECT_FLOAT_EQ(cam->fieldOfView, game::TouchObjects::kTableFieldOfView);
  EXPECT_FLOAT_EQ(follow->distance, game::TouchObjects::kTableDistance);
  EXPECT_FLOAT_EQ(follow->height, game::TouchObjects::kTableHeight);
  EXPECT_FLOAT_EQ(follow->angle, game::TouchObjects::kTableAngle);
  seconds(1.1);
  EXPECT_EQ(qm->NotifyText->text, "Welcome to the Chemistry Lab");
  table.setTag("Table");
  router->touched(table);
  EXPECT_EQ(router->a, 2);
  // This is 3.1 s after the first touch and 2 s after the second. The text has moved on from the
  // welcome line, as it would with a single start.
  seconds(2);
  EXPECT_EQ(qm->NotifyText->text, "We Will Make CorbonDioxide  CaCO3+ HCl -> CaCl2 + CO2 + H2O")
      << "a second touch does not start the lines over";
}

TEST_F(RouterTest, RowsAreTestedInOrderOnTheSameHit) {
  load(4);
  // A step-1 pick retags the bottle "Untagged", then closes the step for every
  // bottle, itself included: no later row sees it.
  chem->Elementstag();
  eng::GameObject* hcl = object("Hcl");
  router->touched(*hcl);
  EXPECT_EQ(hcl->tag(), "Nothing");
  for (const auto& e : chem->Elements) EXPECT_EQ(e->tag(), "Nothing") << e->name();
  EXPECT_TRUE(hcl->getComponent<eng::Animator>()->enabled()) << "the bottle pours";
  // A tag no row knows does nothing.
  qm->WhiteBoard->setTag("Untagged");
  router->touched(*qm->WhiteBoard);
  EXPECT_EQ(router->b, 0);
}

TEST_F(RouterTest, TheMainDoorOpensOnTheFirstTouchAndTheWalkStartsOnTheSecond) {
  load(9);
  // The name matters as well as the tag: "SideDoor" below carries the same tag and leaves the
  // count at 2.
  eng::GameObject* door = engine->scene().create("MainDoor");
  door->setTag("Door");
  auto* opening = door->addComponent<eng::Animator>();
  // Switched off first, so that finding it enabled after the touch shows the door was opened by
  // it.
  opening->setEnabled(false);
  eng::GameObject* pupil = object("PupilModel0");
  auto* walker = pupil->addComponent<WaypointMover>();
  router->touched(*door);
  EXPECT_EQ(router->MainDoor, 1);
  EXPECT_TRUE(opening->enabled());
  EXPECT_FALSE(walker->moving);
  // The tag has to survive the first touch, or the second could not reach the door's row and start
  // the walk.
  EXPECT_EQ(door->tag(), "Door");
  router->touched(*door);
  EXPECT_EQ(door->tag(), "Untagged");
  EXPECT_TRUE(walker->moving);
  EXPECT_TRUE(pupil->getComponent<eng::Animator>()->getBool("run"));
  eng::GameObject* other = engine->scene().create("SideDoor");
  other->setTag("Door");
  router->touched(*other);
  EXPECT_EQ(router->MainDoor, 2) << "only the main door counts";
}

TEST_F(RouterTest, ATapCastsARealRayFromTheMainCameraButNotThroughTheUi) {
  // The ray caster is not replaced here, so the board must really be hit at the centre of the
  // screen.
  load(2);
  qm->WhiteBoard->setTag("MultipleChoice");
  const eng::Vec2 centre{float(engine->screenWidth()) / 2, float(engine->screenHeight()) / 2};
  // A visible panel over the board takes the tap.
  qm->canvas->setEnabled(true);
  qm->NotifyPanel->setActive(true);
  qm->NotifyPanel->transform().setLocalScale({1, 1, 1});
  qm->MultipleChoicePanel->setActive(true);
  engine->service<eng::Input>().pointerDown(1, centre);
  frames(2);
  EXPECT_EQ(router->b, 0);
  // Finger 1 must be lifted, and the release given a frame, before the next press. A second finger
  // joining a held one is not a tap.
  engine->service<eng::Input>().pointerUp(1, centre);
  // Only this panel goes; the canvas and the notify panel stay on. The quiz panel is therefore
  // what held back the first tap.
  qm->MultipleChoicePanel->setActive(false);
  frames(1);
  engine->service<eng::Input>().pointerDown(2, centre);
  frames(1);
  EXPECT_EQ(router->b, 1);
  EXPECT_EQ(qm->WhiteBoard->tag(), "Untagged");
}

}  // namespace
}  // namespace game::test
