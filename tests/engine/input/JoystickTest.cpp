// [input] Joysticks of the gesture kit: values, timed sets, keyboard fallback and
// move / move-end listeners.
#include <string>
#include <vector>

#include "InputFixture.h"
#include "tests/support/CaseNames.h"

using namespace eng;
using eng::test::InputFixture;

namespace {

// Drives joysticks through set values, timed sets and keys, then checks the value read and the
// calls listeners get. Input given between frames takes effect when the fixture's frame() runs, so
// the tests inject first, step 0.1 s and then look. A set value off centre goes before the
// keyboard, which drives just the joystick named here. Listeners write into locals of the test,
// and the order of those entries is what gets compared.
constexpr const char* kMove = "MovementJoystick";

// Subscribes on start, as a player component would, and records what it hears.
struct StickListener : Component {
  // Both pointers must be filled in after addComponent and before the next frame, since start()
  // dereferences input there and the callbacks use heard later.
  Input* input = nullptr;
  std::vector<std::string>* heard = nullptr;
  void start() override {
    // The last argument makes this component the owner of the subscription, which silences it
    // while the component is disabled and ends it on destruction.
    input->onJoystickMove(
        kMove, [this](Vec2 v) { heard->push_back("move " + std::to_string(int(v.x))); }, this);
    input->onJoystickMoveEnd(
        kMove, [this] { heard->push_back("end"); }, this);
  }
};

}  // namespace

using Joystick = InputFixture;

TEST_F(Joystick, SetValueIsClampedIntoTheUnitSquare) {
  // The axes are clamped separately: 3 becomes 1 while -0.5 stays, so the direction of the vector
  // may change.
  input.setJoystick("AimStick", {3, -0.5f});
  frame();
  EXPECT_EQ(input.joystick("AimStick"), (Vec2{1, -0.5f}));
  frames(20);
  EXPECT_EQ(input.joystick("AimStick"), (Vec2{1, -0.5f})) << "held until changed";
  EXPECT_EQ(input.joystick("OtherStick"), (Vec2{}));
}

TEST_F(Joystick, TimedSetReturnsToCentre) {
  input.setJoystick(kMove, {0, 1}, 0.3);
  std::vector<bool> off;
  for (int i = 0; i < 5; ++i) {
    frame();
    off.push_back(!(input.joystick(kMove) == Vec2{}));
  }
  // The frame that reaches 0.3 s already reads centre, so a 0.3 s set shows in the frames at 0.1
  // and 0.2 s.
  EXPECT_EQ(off, (std::vector<bool>{true, true, false, false, false}));
}

TEST_F(Joystick, NewSetReplacesATimedOne) {
  input.setJoystick(kMove, {1, 0}, 0.2);
  // Five frames pass the 0.2 s of the first set; a timer left over from it would centre the stick.
  input.setJoystick(kMove, {0, -1});
  frames(5);
  EXPECT_EQ(input.joystick(kMove), (Vec2{0, -1}));
}

struct KeyStickCase {
  std::vector<const char*> keys;
  Vec2 expected;
  friend std::ostream& operator<<(std::ostream& os, const KeyStickCase& c) {
    for (const char* k : c.keys) os << k << " ";
    return os;
  }
};

// Each row of the table runs on a fresh fixture, so keys pressed for one row are not held in the
// next.
class KeyboardStick : public InputFixture, public ::testing::WithParamInterface<KeyStickCase> {};

TEST_P(KeyboardStick, ArrowsAndWasdDriveTheMovementJoystick) {
  for (const char* k : GetParam().keys) input.keyEvent(k, true);
  frame();
  EXPECT_EQ(input.joystick(kMove), GetParam().expected);
  EXPECT_EQ(input.joystick("AimStick"), (Vec2{})) << "only the movement joystick falls back";
}

// Two keys for one direction do not add up (up and w give 1), opposite keys cancel (left and d
// give 0), and a diagonal is left at (1, 1) without scaling to unit length.
INSTANTIATE_TEST_SUITE_P(Table, KeyboardStick,
                         ::testing::Values(KeyStickCase{{"up"}, {0, 1}}, KeyStickCase{{"w"}, {0, 1}},
                                           KeyStickCase{{"down"}, {0, -1}}, KeyStickCase{{"s"}, {0, -1}},
                                           KeyStickCase{{"left"}, {-1, 0}}, KeyStickCase{{"a"}, {-1, 0}},
                                           KeyStickCase{{"right"}, {1, 0}}, KeyStickCase{{"d"}, {1, 0}},
                                           KeyStickCase{{"w", "d"}, {1, 1}},
                                           KeyStickCase{{"up", "w"}, {0, 1}},
                                           KeyStickCase{{"left", "d"}, {0, 0}}, KeyStickCase{{"x"}, {0, 0}}),
                         qtest::ByPrinted{});

TEST_F(Joystick, OnScreenStickWinsOverKeysWhileOffCentre) {
  input.keyEvent("left", true);
  input.setJoystick(kMove, {0.5f, 0.5f});
  frame();
  EXPECT_EQ(input.joystick(kMove), (Vec2{0.5f, 0.5f}));
  // Setting the centre hands the stick back to the keys, and left is still held, so the value
  // becomes -1 and not 0.
  input.setJoystick(kMove, {});
  frame();
  EXPECT_EQ(input.joystick(kMove), (Vec2{-1, 0}));
}

TEST_F(Joystick, MoveFiresEveryFrameOffCentreAndEndOnceOnReturn) {
  std::vector<std::string> heard;
  input.onJoystickMove(kMove, [&](Vec2 v) { heard.push_back("move " + std::to_string(int(v.y))); });
  input.onJoystickMoveEnd(kMove, [&] { heard.push_back("end"); });
  frame();
  EXPECT_TRUE(heard.empty()) << "a centred stick is silent";
  input.keyEvent("up", true);
  frames(2);
  input.keyEvent("up", false);
  // Three frames follow the release to show that the end is not repeated while the stick rests.
  frames(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"move 1", "move 1", "end"}));
}

TEST_F(Joystick, FlickBetweenFramesStillMovesAndEnds) {
  std::vector<std::string> heard;
  input.onJoystickMove(kMove, [&](Vec2) { heard.push_back("move"); });
  input.onJoystickMoveEnd(kMove, [&] { heard.push_back("end"); });
  input.setJoystick(kMove, {1, 0});
  // The stick is back at centre before a frame has run, so comparing values at frame ends alone
  // would miss the flick.
  input.setJoystick(kMove, {});
  frames(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"move", "end"}));
}

TEST_F(Joystick, ListenersHearOnlyTheirJoystick) {
  int moves = 0;
  input.onJoystickMove("AimStick", [&](Vec2) { ++moves; });
  input.setJoystick(kMove, {1, 0});
  frames(2);
  EXPECT_EQ(moves, 0);
}

TEST_F(Joystick, RemovedListenerIsNotCalled) {
  int moves = 0;
  ListenerId id = input.onJoystickMove(kMove, [&](Vec2) { ++moves; });
  input.setJoystick(kMove, {1, 0});
  frame();
  EXPECT_TRUE(input.removeListener(id));
  // The first removal used up the id, so a second one reports false.
  EXPECT_FALSE(input.removeListener(id));
  frame();
  EXPECT_EQ(moves, 1);
}

TEST_F(Joystick, OwnedListenersFollowTheirComponent) {
  std::vector<std::string> heard;
  GameObject* player = engine.scene().create("Player");
  auto* listener = player->addComponent<StickListener>();
  listener->input = &input;
  listener->heard = &heard;
  frame();  // start subscribes
  input.setJoystick(kMove, {1, 0});
  frame();
  listener->setEnabled(false);
  frame();
  listener->setEnabled(true);
  frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"move 1", "move 1"})) << "silent while switched off";
  // The stick is still off centre here, so its later return would bring an end to a listener that
  // was still subscribed.
  engine.scene().destroy(player);
  frame();
  input.setJoystick(kMove, {});
  frames(2);
  EXPECT_EQ(heard.size(), 2u) << "a destroyed owner hears nothing, not even the end";
}

TEST_F(Joystick, ListenerMaySubscribeAnotherWhileBeingCalled) {
  int inner = 0;
  bool added = false;
  input.onJoystickMove(kMove, [&](Vec2) {
    // Without this guard the outer listener would subscribe another one at each firing, and inner
    // would grow by more than one a frame.
    if (added) return;
    added = true;
    input.onJoystickMove(kMove, [&](Vec2) { ++inner; });
  });
  input.setJoystick(kMove, {1, 0});
  frame();
  EXPECT_EQ(inner, 0) << "a listener added during a firing starts with the next one";
  frame();
  EXPECT_EQ(inner, 1);
}
