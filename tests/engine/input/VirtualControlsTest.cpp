// [input] Virtual buttons, axes and controller zones of the touch controls, with
// their keyboard and mouse fallbacks.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "InputFixture.h"
#include "tests/support/CaseNames.h"

using namespace eng;
using eng::test::InputFixture;

namespace {

// Checks named buttons, axes and zones, and how keys and the mouse stand in for the on-screen
// controls. A button counts as held while either its on-screen state or a key holds it, and its
// down and up edges come from that joint state. An axis instead takes its set value unless that is
// zero, and then falls back. Timed holds run on real time and are counted here in frames of 0.1 s.
// These names are the ones the key table is checked against.
const std::vector<std::string> kButtons = {"Jump",  "Fire1", "Fire2", "Fire3", "Fire4",
                                           "Fire5", "Fire6", "Fire7", "Fire8", "Fire9"};

// Collects names in the order of kButtons, so an expected list with several buttons would have to
// follow that order.
std::vector<std::string> heldButtons(const Input& in) {
  std::vector<std::string> out;
  for (const auto& b : kButtons)
    if (in.getButton(b)) out.push_back(b);
  return out;
}

}  // namespace

using VirtualButtons = InputFixture;

TEST_F(VirtualButtons, SetAndClearGiveDownAndUpEdges) {
  input.setVirtualButton("Fire3", true);
  frame();
  EXPECT_TRUE(input.getButton("Fire3"));
  EXPECT_TRUE(input.getButtonDown("Fire3"));
  frame();
  EXPECT_TRUE(input.getButton("Fire3"));
  EXPECT_FALSE(input.getButtonDown("Fire3"));
  input.setVirtualButton("Fire3", false);
  frame();
  EXPECT_FALSE(input.getButton("Fire3"));
  EXPECT_TRUE(input.getButtonUp("Fire3"));
  EXPECT_FALSE(input.getButton("fire3")) << "button names are case-sensitive";
}

TEST_F(VirtualButtons, PressAndReleaseBetweenFramesIsNotLost) {
  // This name is not in kButtons; a button needs no earlier declaration to be set and read.
  input.setVirtualButton("WaterShoot", true);
  input.setVirtualButton("WaterShoot", false);
  frame();
  EXPECT_TRUE(input.getButtonDown("WaterShoot"));
  frame();
  EXPECT_TRUE(input.getButtonUp("WaterShoot"));
}

struct HoldCase {
  double startAt;  // seconds of frames run before the hold
  double seconds;  // length of the hold
  int heldFrames;  // frames of 0.1 s that see it held
  // The sign is written as a word and the size printed separately, so -3 reads "minus 3".
  friend std::ostream& operator<<(std::ostream& os, const HoldCase& c) {
    return os << "from " << c.startAt << " s for " << (c.seconds < 0 ? "minus " : "") << std::abs(c.seconds)
              << " s";
  }
};

class VirtualButtonHold : public InputFixture, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(VirtualButtonHold, HeldForItsRealTimeThenReleasedOnce) {
  const HoldCase c = GetParam();
  // Adding 0.5 rounds to the nearest frame count: 1.0 / 0.1 gives 10 even if the division lands
  // slightly below it.
  frames(int(c.startAt / kDt + 0.5));
  input.holdVirtualButton("Fire1", c.seconds);
  int held = 0, ups = 0, downs = 0;
  bool releasedAfterLastHeld = false;
  // Thirty frames are 3 s, well past the longest hold of 1 s, so a second press or release would
  // be counted.
  for (int i = 0; i < 30; ++i) {
    frame();
    held += input.getButton("Fire1");
    downs += input.getButtonDown("Fire1");
    ups += input.getButtonUp("Fire1");
    // By the release frame all the held frames must have been counted; an early release would find
    // held too small.
    if (input.getButtonUp("Fire1")) releasedAfterLastHeld = held == c.heldFrames;
  }
  EXPECT_EQ(held, c.heldFrames);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_TRUE(releasedAfterLastHeld);
}

// The frame that reaches the end already reads released: 0.5 s is held at 0.1 to 0.4, which is 4
// frames, and 0.25 s at 0.1 and 0.2, which is 2. Zero and negative lengths still give one held
// frame, so the press is not lost. A start at 1.0 s gives the same 4, as the hold counts from the
// call.
INSTANTIATE_TEST_SUITE_P(Holds, VirtualButtonHold,
                         ::testing::Values(HoldCase{0, 0.5, 4}, HoldCase{0, 0.25, 2}, HoldCase{0, 1.0, 9},
                                           HoldCase{1.0, 0.5, 4}, HoldCase{0, 0, 1}, HoldCase{0, -3, 1}),
                         qtest::ByPrinted{});

TEST_F(VirtualButtons, HoldRunsOnRealTimeWhileTheGameIsPaused) {
  // A scale of zero stops game time, so a hold measured by it would never end.
  engine.time().setTimeScale(0);
  input.holdVirtualButton("Jump", 0.3);
  frames(2);
  EXPECT_TRUE(input.getButton("Jump"));
  frame();
  EXPECT_TRUE(input.getButtonUp("Jump"));
}

TEST_F(VirtualButtons, SettingTheButtonCancelsAPendingTimedRelease) {
  input.holdVirtualButton("Jump", 0.2);
  input.setVirtualButton("Jump", true);
  // Ten frames go well beyond the 0.2 s at which the cancelled release would have come.
  frames(10);
  EXPECT_TRUE(input.getButton("Jump")) << "held until changed";
}

TEST_F(VirtualButtons, HoldingAgainExtendsTheHold) {
  input.holdVirtualButton("Fire2", 0.3);
  frames(2);
  input.holdVirtualButton("Fire2", 0.5);  // now until t = 0.7
  // These frames run from t = 0.3 to 0.6, across the first hold's end at 0.3; the frame after them
  // reaches 0.7 and releases.
  frames(4);
  EXPECT_TRUE(input.getButton("Fire2"));
  EXPECT_FALSE(input.getButtonDown("Fire2")) << "extending is not a new press";
  frame();
  EXPECT_TRUE(input.getButtonUp("Fire2"));
}

struct FallbackCase {
  const char* key;
  std::vector<std::string> buttons;
  friend std::ostream& operator<<(std::ostream& os, const FallbackCase& c) {
    os << "key " << c.key << " drives";
    if (c.buttons.empty()) os << " nothing";
    for (const auto& b : c.buttons) os << " " << b;
    return os;
  }
};

class KeyboardFallback : public InputFixture, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(KeyboardFallback, KeyDrivesItsButtonOnly) {
  const FallbackCase& c = GetParam();
  input.keyEvent(c.key, true);
  frame();
  // All ten names are looked at, so a key that also drove some other button would fail here.
  EXPECT_EQ(heldButtons(input), c.buttons);
  for (const auto& b : c.buttons) EXPECT_TRUE(input.getButtonDown(b)) << b;
  input.keyEvent(c.key, false);
  frame();
  EXPECT_TRUE(heldButtons(input).empty());
  for (const auto& b : c.buttons) EXPECT_TRUE(input.getButtonUp(b)) << b;
}

// Two keys may share a button, as j and 1 do for Fire1, while 0 and k drive none of the ten.
INSTANTIATE_TEST_SUITE_P(Table, KeyboardFallback,
                         ::testing::Values(FallbackCase{"space", {"Jump"}}, FallbackCase{"j", {"Fire1"}},
                                           FallbackCase{"1", {"Fire1"}}, FallbackCase{"2", {"Fire2"}},
                                           FallbackCase{"5", {"Fire5"}}, FallbackCase{"9", {"Fire9"}},
                                           FallbackCase{"0", {}}, FallbackCase{"k", {}}),
                         qtest::ByPrinted{});

TEST_F(VirtualButtons, KeyAndOnScreenButtonTogetherAreOneHold) {
  input.setVirtualButton("Jump", true);
  frame();
  input.keyEvent("space", true);
  frame();
  EXPECT_FALSE(input.getButtonDown("Jump")) << "already held";
  // Letting go on screen gives no up edge, because the key still holds the button; the edge comes
  // when the last of the two lets go.
  input.setVirtualButton("Jump", false);
  frame();
  EXPECT_TRUE(input.getButton("Jump")) << "space still holds it";
  EXPECT_FALSE(input.getButtonUp("Jump"));
  input.keyEvent("space", false);
  frame();
  EXPECT_TRUE(input.getButtonUp("Jump"));
}

using VirtualAxes = InputFixture;

TEST_F(VirtualAxes, SetValueWinsOverFallbackUntilZero) {
  input.keyEvent("right", true);
  input.setVirtualAxis("Horizontal", -0.25f);
  frame();
  EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), -0.25f);
  // Zero means not set, so it cannot be used to keep an axis still against a held key.
  input.setVirtualAxis("Horizontal", 0);
  frame();
  EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 1.0f) << "back to the keyboard";
  EXPECT_FLOAT_EQ(input.getAxis("Nothing"), 0);
}

struct AxisKeysCase {
  std::vector<const char*> keys;
  float horizontal, vertical;
  friend std::ostream& operator<<(std::ostream& os, const AxisKeysCase& c) {
    for (const char* k : c.keys) os << k << " ";
    return os;
  }
};

class AxisKeys : public InputFixture, public ::testing::WithParamInterface<AxisKeysCase> {};

TEST_P(AxisKeys, KeysGiveHorizontalAndVertical) {
  for (const char* k : GetParam().keys) input.keyEvent(k, true);
  frame();
  EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), GetParam().horizontal);
  EXPECT_FLOAT_EQ(input.getAxis("Vertical"), GetParam().vertical);
}

// Keys for the same direction do not add beyond 1, opposite ones cancel to 0, and the two axes do
// not limit each other: w and d give 1 on both.
INSTANTIATE_TEST_SUITE_P(Table, AxisKeys,
                         ::testing::Values(AxisKeysCase{{"a"}, -1, 0}, AxisKeysCase{{"d"}, 1, 0},
                                           AxisKeysCase{{"up"}, 0, 1}, AxisKeysCase{{"s"}, 0, -1},
                                           AxisKeysCase{{"left", "a"}, -1, 0},
                                           AxisKeysCase{{"left", "right"}, 0, 0},
                                           AxisKeysCase{{"w", "d"}, 1, 1}),
                         qtest::ByPrinted{});

TEST_F(VirtualAxes, MouseDragDrivesTheLookAxes) {
  // Gives the mouse a known place first, so that the press at (100, 100) is a real jump of 100
  // that must not count as a drag.
  input.pointerMove(0, {0, 0}, PointerKind::Mouse);
  frame();
  input.pointerDown(0, {100, 100}, PointerKind::Mouse);
  frame();
  EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 0) << "jumping to the press point is not a drag";
  input.pointerMove(0, {110, 80}, PointerKind::Mouse);
  frame();
  // A drag is scaled by a tenth: 110 - 100 gives 1. The vertical sign is turned round, so 80 - 100
  // = -20 gives 2.
  EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 1.0f);
  EXPECT_FLOAT_EQ(input.getAxis("Mouse Y"), 2.0f) << "moving up the screen is +y";
  input.pointerUp(0, {110, 80}, PointerKind::Mouse);
  input.pointerMove(0, {200, 200}, PointerKind::Mouse);
  // The second frame lets the release and the hover move both be taken in before the axis is read.
  frames(2);
  EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 0) << "hovering does not look around";
}

using Zones = InputFixture;

TEST_F(Zones, ShownUntilHiddenByIndex) {
  EXPECT_TRUE(input.zoneVisible(0));
  // Nothing has set zone 5, so this shows that zones start out visible.
  EXPECT_TRUE(input.zoneVisible(5));
  input.setZoneVisible(2, false);
  EXPECT_FALSE(input.zoneVisible(2));
  EXPECT_TRUE(input.zoneVisible(1));
  input.setZoneVisible(2, true);
  EXPECT_TRUE(input.zoneVisible(2));
}

TEST_F(Zones, NegativeIndexIsReportedAndIgnored) {
  input.setZoneVisible(-1, false);
  EXPECT_TRUE(engine.log().contains("controller zone index -1 is out of range"));
  // Zones without a setting read as visible, so false here shows that the read checks the range
  // too.
  EXPECT_FALSE(input.zoneVisible(-1));
}
