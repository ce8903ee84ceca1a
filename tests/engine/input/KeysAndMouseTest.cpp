// [input] Keys and the mouse across frames: one snapshot per frame, no lost taps.
#include <string>
#include <vector>

#include "InputFixture.h"

using namespace eng;
using eng::test::InputFixture;

namespace {

// Checks what keys and the mouse read from frame to frame, as triples of held, pressed now and
// released now. Events are queued when injected and become visible when the next frame starts, so
// reads within a frame agree with one another. A press and a release of the same key never share a
// frame: the later event waits for the following one. The tests inject, step and compare the whole
// triple, so a stray edge fails as well as a missing one.
struct KeyState {
  bool held, down, up;
  bool operator==(const KeyState&) const = default;
};

// The values are listed in the order of KeyState's fields, and aggregate initialization relies on
// that order.
KeyState keyState(const Input& in, const std::string& k) {
  return {in.getKey(k), in.getKeyDown(k), in.getKeyUp(k)};
}

KeyState mouseState(const Input& in) {
  return {in.getMouseButton(0), in.getMouseButtonDown(0), in.getMouseButtonUp(0)};
}

// Injects a key press from inside a frame and records what later code in that frame reads.
struct MidFrameTyper : Component {
  Input* input = nullptr;
  std::vector<bool> seenHeld;
  void update() override {
    // An empty seenHeld marks the first update, so the key is injected once; the read right after
    // it must still give false.
    if (seenHeld.empty()) input->keyEvent("x", true);
    seenHeld.push_back(input->getKey("x"));
  }
};

}  // namespace

using Keys = InputFixture;

TEST_F(Keys, PressHoldReleaseAcrossFrames) {
  EXPECT_EQ(keyState(input, "space"), (KeyState{false, false, false})) << "before any frame";
  input.keyEvent("space", true);
  EXPECT_EQ(keyState(input, "space"), (KeyState{false, false, false}))
      << "injected events wait for the next frame";
  frame();
  EXPECT_EQ(keyState(input, "space"), (KeyState{true, true, false}));
  frame();
  EXPECT_EQ(keyState(input, "space"), (KeyState{true, false, false}));
  input.keyEvent("space", false);
  frame();
  EXPECT_EQ(keyState(input, "space"), (KeyState{false, false, true}));
  frame();
  EXPECT_EQ(keyState(input, "space"), (KeyState{false, false, false}));
}

TEST_F(Keys, TapBetweenTwoFramesIsSeenDownThenUp) {
  input.keyEvent("a", true);
  input.keyEvent("a", false);
  frame();
  EXPECT_EQ(keyState(input, "a"), (KeyState{true, true, false}));
  // The release was held over from the first frame, so that the press could be seen as held for a
  // whole frame.
  frame();
  EXPECT_EQ(keyState(input, "a"), (KeyState{false, false, true}));
}

TEST_F(Keys, RepeatedTapsInOneGapEachGetTheirFrames) {
  for (int i = 0; i < 2; ++i) {
    input.keyEvent("j", true);
    input.keyEvent("j", false);
  }
  std::vector<KeyState> seen;
  for (int i = 0; i < 5; ++i) {
    frame();
    seen.push_back(keyState(input, "j"));
  }
  // Four queued events take four frames, and the fifth shows that the queue has run dry.
  EXPECT_EQ(seen, (std::vector<KeyState>{{true, true, false},
                                         {false, false, true},
                                         {true, true, false},
                                         {false, false, true},
                                         {false, false, false}}));
}

TEST_F(Keys, KeyRepeatWhileHeldIsNotANewPress) {
  input.keyEvent("w", true);
  frame();
  input.keyEvent("w", true);
  input.keyEvent("w", true);
  frame();
  EXPECT_EQ(keyState(input, "w"), (KeyState{true, false, false}));
  input.keyEvent("w", false);
  // One frame is enough here because repeats take no place in the queue; if they did, the release
  // would show up later.
  frame();
  EXPECT_TRUE(input.getKeyUp("w")) << "repeats did not hold the release back";
}

TEST_F(Keys, KeysDoNotAffectEachOther) {
  input.keyEvent("left", true);
  input.keyEvent("lshift", true);
  // Waiting is per key: this release is put off to the second frame, but lshift, queued before it,
  // still goes down in the first.
  input.keyEvent("left", false);
  frame();
  EXPECT_TRUE(input.getKeyDown("left"));
  EXPECT_TRUE(input.getKeyDown("lshift"));
  frame();
  EXPECT_TRUE(input.getKeyUp("left"));
  EXPECT_EQ(keyState(input, "lshift"), (KeyState{true, false, false}));
}

TEST_F(Keys, NamesAreCaseInsensitiveAndUnknownNamesAreRejected) {
  input.keyEvent("Escape", true);
  // An unknown name leaves a log entry and no key state, and asking for it later gives false
  // instead of failing.
  input.keyEvent("hyperspace", true);
  frame();
  EXPECT_TRUE(input.getKeyDown("escape"));
  EXPECT_TRUE(input.getKey("ESCAPE"));
  EXPECT_FALSE(input.getKey("hyperspace"));
  EXPECT_TRUE(engine.log().contains("unknown key name \"hyperspace\""));
}

TEST_F(Keys, EventsInjectedDuringAFrameWaitForTheNext) {
  auto* typer = engine.scene().create("typer")->addComponent<MidFrameTyper>();
  typer->input = &input;
  frame();
  // The event arrived while the frame was running, so the snapshot still shows the key up after
  // that frame has ended.
  EXPECT_FALSE(input.getKey("x"));
  frame();
  EXPECT_EQ(typer->seenHeld, (std::vector<bool>{false, true}));
}

TEST_F(Keys, CancelAllReleasesHeldKeys) {
  input.keyEvent("d", true);
  frame();
  // The cancel acts like a queued release: the held key gives a normal up edge in the next frame.
  input.cancelAll();
  frame();
  EXPECT_EQ(keyState(input, "d"), (KeyState{false, false, true}));
}

using Mouse = InputFixture;

TEST_F(Mouse, LeftButtonPressDragRelease) {
  input.pointerDown(0, {100, 50}, PointerKind::Mouse);
  frame();
  EXPECT_EQ(mouseState(input), (KeyState{true, true, false}));
  EXPECT_EQ(input.mousePosition(), (Vec2{100, 50}));
  input.pointerMove(0, {130, 40}, PointerKind::Mouse);
  frame();
  EXPECT_EQ(mouseState(input), (KeyState{true, false, false}));
  // The delta is taken between frames: 130 - 100 = 30 and 40 - 50 = -10.
  EXPECT_EQ(input.mouseDelta(), (Vec2{30, -10}));
  // A release carries a position too, and the mouse moves there in the frame that shows the up
  // edge.
  input.pointerUp(0, {140, 40}, PointerKind::Mouse);
  frame();
  EXPECT_EQ(mouseState(input), (KeyState{false, false, true}));
  EXPECT_EQ(input.mousePosition(), (Vec2{140, 40}));
  EXPECT_FALSE(input.getMouseButton(1));
}

TEST_F(Mouse, ClickBetweenFramesIsSeenAtThePressPointThenReleased) {
  input.pointerDown(0, {10, 10}, PointerKind::Mouse);
  input.pointerMove(0, {20, 20}, PointerKind::Mouse);
  input.pointerUp(0, {20, 20}, PointerKind::Mouse);
  // The move and the release wait behind the press, so this frame reads (10, 10) even though the
  // pointer has already reached (20, 20).
  frame();
  EXPECT_EQ(mouseState(input), (KeyState{true, true, false}));
  EXPECT_EQ(input.mousePosition(), (Vec2{10, 10}));
  frame();
  EXPECT_EQ(mouseState(input), (KeyState{false, false, true}));
  EXPECT_EQ(input.mousePosition(), (Vec2{20, 20}));
}

TEST_F(Mouse, MouseAndTouchesStaySeparate) {
  input.pointerDown(0, {5, 5}, PointerKind::Mouse);
  // Both pointers use id 0 on purpose; the kind alone has to tell them apart.
  input.pointerDown(0, {300, 300}, PointerKind::Touch);
  frame();
  EXPECT_TRUE(input.getMouseButtonDown(0));
  ASSERT_EQ(input.touchCount(), 1) << "the mouse press is not a touch";
  EXPECT_EQ(input.getTouch(0).position, (Vec2{300, 300}));
  EXPECT_EQ(input.mousePosition(), (Vec2{5, 5})) << "a touch does not move the mouse";
}
