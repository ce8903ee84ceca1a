// [input] Touch phases, deltas and the touch-object events of the gesture kit.
#include <stdexcept>
#include <string>
#include <vector>

#include "InputFixture.h"

using namespace eng;
using eng::test::InputFixture;

namespace {

// Checks the phases, positions and deltas of touches, and the start, down and up events raised
// from them. Pointer events queue up until a frame takes them in; moves of one frame merge, while
// a press and a release of one finger are spread over separate frames. An ended or cancelled touch
// stays listed for the frame that reports it and is gone in the next. Tests that expect an empty
// list therefore step one frame more.
std::vector<TouchPhase> phases(const Input& in) {
  std::vector<TouchPhase> out;
  for (const Touch& t : in.touches()) out.push_back(t.phase);
  return out;
}

using Phases = std::vector<TouchPhase>;

}  // namespace

using Touches = InputFixture;

TEST_F(Touches, FingerLifeCycle) {
  input.pointerDown(3, {100, 100});
  frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.getTouch(0).fingerId, 3);
  EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.getTouch(0).deltaPosition, (Vec2{}));

  frame();
  EXPECT_EQ(phases(input), Phases{TouchPhase::Stationary});

  input.pointerMove(3, {110, 90});
  input.pointerMove(3, {125, 95});
  frame();
  EXPECT_EQ(phases(input), Phases{TouchPhase::Moved});
  EXPECT_EQ(input.getTouch(0).position, (Vec2{125, 95}));
  // The delta runs from the last frame's position, (125, 95) - (100, 100), so the stop at (110,
  // 90) leaves no trace in it.
  EXPECT_EQ(input.getTouch(0).deltaPosition, (Vec2{25, -5})) << "moves of one frame add up";

  input.pointerUp(3, {130, 95});
  frame();
  EXPECT_EQ(phases(input), Phases{TouchPhase::Ended});
  // The release point counts as movement as well: 130 - 125 = 5.
  EXPECT_EQ(input.getTouch(0).deltaPosition, (Vec2{5, 0}));

  frame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(Touches, QuickTapIsBeganThenEnded) {
  input.pointerDown(0, {400, 300});
  input.pointerUp(0, {400, 300});
  frame();
  EXPECT_EQ(phases(input), Phases{TouchPhase::Began});
  frame();
  EXPECT_EQ(phases(input), Phases{TouchPhase::Ended});
  EXPECT_EQ(input.getTouch(0).position, (Vec2{400, 300}));
  frame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(Touches, SameFingerTappingTwiceInOneGapGivesTwoTaps) {
  input.pointerDown(1, {10, 10});
  input.pointerUp(1, {10, 10});
  // The second press reuses a finger id that has not been released in a frame yet, so it must wait
  // until the first tap has shown its end.
  input.pointerDown(1, {50, 50});
  input.pointerUp(1, {50, 50});
  std::vector<Phases> seen;
  for (int i = 0; i < 5; ++i) {
    frame();
    seen.push_back(phases(input));
  }
  EXPECT_EQ(seen,
            (std::vector<Phases>{
                {TouchPhase::Began}, {TouchPhase::Ended}, {TouchPhase::Began}, {TouchPhase::Ended}, {}}));
}

TEST_F(Touches, FingersKeepTheOrderTheyBeganIn) {
  input.pointerDown(7, {1, 1});
  frame();
  input.pointerDown(2, {2, 2});
  frame();
  ASSERT_EQ(input.touchCount(), 2);
  // Order follows the press and not the id, so finger 7 comes before finger 2.
  EXPECT_EQ(input.getTouch(0).fingerId, 7);
  EXPECT_EQ(input.getTouch(1).fingerId, 2);
  EXPECT_EQ(phases(input), (Phases{TouchPhase::Stationary, TouchPhase::Began}));
  input.pointerUp(7, {1, 1});
  frame();
  // The first frame shows finger 7 as ended and the second drops it. Finger 2 then moves from
  // index 1 to 0, so code that follows a finger must go by fingerId.
  frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.getTouch(0).fingerId, 2);
}

TEST_F(Touches, CancelAllCancelsEveryFingerAndTheMouseButton) {
  input.pointerDown(0, {1, 1});
  input.pointerDown(1, {2, 2});
  input.pointerDown(0, {3, 3}, PointerKind::Mouse);
  frame();
  input.cancelAll();
  frame();
  EXPECT_EQ(phases(input), (Phases{TouchPhase::Canceled, TouchPhase::Canceled}));
  // The mouse has no cancelled state here; its button reads as an ordinary release.
  EXPECT_TRUE(input.getMouseButtonUp(0));
  frame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(Touches, CancelRightAfterATapKeepsTheTap) {
  input.pointerDown(0, {1, 1});
  // The cancel queues behind the press, so the finger is still seen to begin before it is
  // cancelled.
  input.cancelAll();
  frame();
  EXPECT_EQ(phases(input), Phases{TouchPhase::Began});
  frame();
  EXPECT_EQ(phases(input), Phases{TouchPhase::Canceled});
}

TEST_F(Touches, EventsForUnknownFingersAreIgnored) {
  input.pointerMove(9, {1, 1});
  input.pointerUp(9, {1, 1});
  frame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(Touches, TouchIndexOutOfRangeThrowsNamingTheIndex) {
  input.pointerDown(0, {1, 1});
  // One touch makes 0 the sole valid index, so 1 is just past the end.
  frame();
  try {
    input.getTouch(1);
    FAIL() << "expected out_of_range";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("index 1"), std::string::npos) << e.what();
  }
  EXPECT_THROW(input.getTouch(-1), std::out_of_range);
}

namespace {

// Adds a resolver and three recording listeners to the fixture. The engine sits in the base class
// and so exists before board is created from it.
struct TouchEvents : InputFixture {
  std::vector<std::string> events;
  GameObject* board = engine.scene().create("WhiteBoard");

  void SetUp() override {
    // Everything left of x = 100 is the board.
    input.setTouchObjectResolver([this](Vec2 p) { return p.x < 100 ? board : nullptr; });
    // Builds one listener per event kind. The inner lambda copies kind, a pointer to a string
    // literal, so it stays valid after SetUp returns. A null object is written as "-", and x is
    // cut to a whole number.
    auto record = [this](const char* kind) {
      return [this, kind](GameObject* obj, Vec2 p) {
        events.push_back(std::string(kind) + " " + (obj ? obj->name() : "-") + " " +
                         std::to_string(int(p.x)));
      };
    };
    input.onTouchStart(record("start"));
    input.onTouchDown(record("down"));
    input.onTouchUp(record("up"));
  }
};

}  // namespace

TEST_F(TouchEvents, StartDownUpCarryTheObjectUnderTheFinger) {
  input.pointerDown(0, {50, 10});
  frame();
  input.pointerMove(0, {150, 10});
  frame();
  input.pointerUp(0, {150, 10});
  frame();
  frame();
  // The object is looked up again for each event: x = 50 lies on the board, while 150 does not.
  // The press frame gives a start without a down, and the release frame gives an up without one.
  EXPECT_EQ(events, (std::vector<std::string>{"start WhiteBoard 50", "down - 150", "up - 150"}));
}

TEST_F(TouchEvents, NoResolverMeansNoObject) {
  // Clears the resolver installed by SetUp; events still fire, with a null object.
  input.setTouchObjectResolver(nullptr);
  input.pointerDown(0, {50, 10});
  frame();
  EXPECT_EQ(events, (std::vector<std::string>{"start - 50"}));
}

TEST_F(TouchEvents, MouseClicksRaiseNoTouchEvents) {
  input.pointerDown(0, {50, 10}, PointerKind::Mouse);
  input.pointerUp(0, {50, 10}, PointerKind::Mouse);
  // The click needs two frames for its press and release, so three leave room for a late event to
  // show.
  frames(3);
  EXPECT_TRUE(events.empty());
}
