// [ui] Pointer presses routed to buttons and other selectables: topmost wins, press
// and release must meet on the same element, switched-off elements never act.
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace eng;
using eng::test::UiFixture;

using Strings = std::vector<std::string>;

namespace {

// Two 200x100 buttons overlapping in the screen's middle, each on its own canvas.
struct Overlap : UiFixture {
  // Members initialise in declaration order, so Low comes before High in the hierarchy. In
  // reference units Low spans x 540 to 740 and High 590 to 790, both y 310 to 410, so x 640 hits
  // both buttons and x 560 hits Low alone.
  GameObject* lowCanvas = canvas("Low");
  GameObject* highCanvas = canvas("High");
  Button* low = button(lowCanvas, "Low", {.5f, .5f}, {0, 0}, {200, 100});
  Button* high = button(highCanvas, "High", {.5f, .5f}, {50, 0}, {200, 100});
  Vec2 shared = Canvas::referenceToScreen(engine, {640, 360});
  Vec2 lowOnly = Canvas::referenceToScreen(engine, {560, 360});
};

}  // namespace

TEST_F(Overlap, LaterCanvasInHierarchyIsOnTopAtEqualOrder) {
  tap(shared);
  EXPECT_EQ(clicks, Strings{"High"});
}

TEST_F(Overlap, HigherSortingOrderBeatsHierarchyOrder) {
  lowCanvas->getComponent<Canvas>()->sortingOrder = 5;
  tap(shared);
  EXPECT_EQ(clicks, Strings{"Low"});
}

TEST_F(Overlap, WithinOneCanvasTheLaterSiblingIsOnTop) {
  // First spans x 0 to 100 and Second 50 to 150, so the tap at x 75 lies in both, well away from
  // the two centred buttons.
  button(lowCanvas, "First", {0, 0}, {0, 0}, {100, 100});
  button(lowCanvas, "Second", {0, 0}, {50, 0}, {100, 100});
  tap(Canvas::referenceToScreen(engine, {75, 50}));
  EXPECT_EQ(clicks, Strings{"Second"});
}

TEST_F(Overlap, PointOutsideTheTopButtonReachesTheOneBelow) {
  tap(lowOnly);
  EXPECT_EQ(clicks, Strings{"Low"});
}

namespace {

// One way to make Low unclickable. apply gets the whole fixture, since some ways act on the canvas
// or the scene. how also becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores.
struct SwitchOffCase {
  const char* how;
  std::function<void(Overlap&)> apply;
};
void PrintTo(const SwitchOffCase& c, std::ostream* os) { *os << c.how; }

class SwitchedOff : public Overlap, public ::testing::WithParamInterface<SwitchOffCase> {};

}  // namespace

TEST_P(SwitchedOff, ButtonDoesNotClick) {
  // lowOnly keeps High out of the way, so no click can come from it. The tap goes through the
  // input and two frames, while clickAt asks the UI directly; the second empty check shows that
  // clickAt ran no handler.
  GetParam().apply(*this);
  tap(lowOnly);
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(ui.clickAt(lowOnly), nullptr);
  EXPECT_TRUE(clicks.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SwitchedOff,
    ::testing::Values(SwitchOffCase{"NotInteractable", [](Overlap& f) { f.low->interactable = false; }},
                      SwitchOffCase{"ObjectOff", [](Overlap& f) { f.low->gameObject().setActive(false); }},
                      SwitchOffCase{
                          "CanvasDisabled",
                          [](Overlap& f) { f.lowCanvas->getComponent<Canvas>()->setEnabled(false); }},
                      SwitchOffCase{"CanvasObjectOff", [](Overlap& f) { f.lowCanvas->setActive(false); }},
                      SwitchOffCase{"ComponentDisabled", [](Overlap& f) { f.low->setEnabled(false); }},
                      SwitchOffCase{"Destroyed",
                                    [](Overlap& f) {
                                      f.scene.destroy(&f.low->gameObject());
                                      f.frames(1);
                                    }}),
    [](const auto& info) { return std::string(info.param.how); });

TEST_F(Overlap, NonInteractableButtonOnTopBlocksTheOneBelow) {
  // A button that is not interactable still takes the hit and then does nothing with it. Switching
  // its object off, as in the next test, takes it out of the hit search instead.
  high->interactable = false;
  tap(shared);
  EXPECT_TRUE(clicks.empty()) << "a greyed button is still in the way";
}

TEST_F(Overlap, SwitchedOffButtonOnTopLetsTheOneBelowClick) {
  high->gameObject().setActive(false);
  tap(shared);
  EXPECT_EQ(clicks, Strings{"Low"});
}

TEST_F(Overlap, ClickHandlersRunInOrderAndCanBeCleared) {
  Strings calls;
  // The fixture's own listener was added first and fills clicks. removeAllListeners drops that one
  // as well, so the second click leaves clicks at one entry.
  low->onClick.addListener([&] { calls.push_back("second"); });
  EXPECT_TRUE(low->click());
  EXPECT_EQ(clicks, Strings{"Low"});
  EXPECT_EQ(calls, Strings{"second"});
  low->onClick.removeAllListeners();
  low->click();
  EXPECT_EQ(clicks.size(), 1u);
}

using Routing = UiFixture;

TEST_F(Routing, PressOnOneButtonReleaseOnAnotherDoesNotClick) {
  GameObject* hud = canvas("HUD");
  Button* a = button(hud, "A", {0, 0}, {0, 0}, {100, 100});
  Button* b = button(hud, "B", {0, 0}, {200, 0}, {100, 100});
  input.pointerDown(0, centreOf(&a->gameObject()));
  // This frame lets the press land on A before the pointer moves. The move and release then arrive
  // together over B, which never saw a press, so neither button clicks.
  frames(1);
  EXPECT_TRUE(a->pressed());
  input.pointerMove(0, centreOf(&b->gameObject()));
  input.pointerUp(0, centreOf(&b->gameObject()));
  frames(3);
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(a->pressed());
  EXPECT_FALSE(b->pressed());
}

TEST_F(Routing, DraggingOffAndBackBeforeReleaseStillClicks) {
  Button* a = button(canvas("HUD"), "A", {0, 0}, {0, 0}, {100, 100});
  Vec2 c = centreOf(&a->gameObject());
  input.pointerDown(0, c);
  // These are screen pixels: A covers 0 to 150 each way, so the point is well outside. All four
  // events are given before a frame runs, and the detour must not cancel the press.
  input.pointerMove(0, {900, 900});
  input.pointerMove(0, c);
  input.pointerUp(0, c);
  frames(3);
  EXPECT_EQ(clicks, Strings{"A"});
}

TEST_F(Routing, ClickHappensOnReleaseNotOnPress) {
  Button* a = button(canvas("HUD"), "A", {.5f, .5f}, {0, 0}, {100, 100});
  Vec2 c = centreOf(&a->gameObject());
  input.pointerDown(0, c, PointerKind::Mouse);
  frames(2);
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(a->pressed());
  input.pointerUp(0, c, PointerKind::Mouse);
  frames(1);
  EXPECT_EQ(clicks, Strings{"A"});
  EXPECT_FALSE(a->pressed());
}

TEST_F(Routing, QuickTapBetweenFramesClicksOnce) {
  Button* a = button(canvas("HUD"), "A", {.5f, .5f}, {0, 0}, {100, 100});
  tap(centreOf(&a->gameObject()));
  frames(3);
  EXPECT_EQ(clicks, Strings{"A"});
}

TEST_F(Routing, CancelledTouchDoesNotClick) {
  Button* a = button(canvas("HUD"), "A", {.5f, .5f}, {0, 0}, {100, 100});
  input.pointerDown(0, centreOf(&a->gameObject()));
  frames(1);
  input.cancelAll();
  frames(2);
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(a->pressed());
}

TEST_F(Routing, TwoFingersClickTwoButtons) {
  GameObject* hud = canvas("HUD");
  Button* a = button(hud, "A", {0, 0}, {0, 0}, {100, 100});
  Button* b = button(hud, "B", {1, 0}, {0, 0}, {100, 100});
  input.pointerDown(1, centreOf(&a->gameObject()));
  input.pointerDown(2, centreOf(&b->gameObject()));
  frames(1);
  // Finger 2 lifts first, so B clicks before A: each finger keeps its own pressed button, and the
  // clicks follow the order of the releases, not of the presses.
  input.pointerUp(2, centreOf(&b->gameObject()));
  frames(1);
  input.pointerUp(1, centreOf(&a->gameObject()));
  frames(1);
  EXPECT_EQ(clicks, (Strings{"B", "A"}));
}

TEST_F(Routing, PanelImageBlocksButtonsBehindIt) {
  GameObject* hud = canvas("HUD");
  Button* behind = button(hud, "Behind", {.5f, .5f}, {0, 0}, {100, 100});
  // Created after the button in the same canvas and larger than it, so the panel is the topmost
  // hit at the button's centre until its image stops being a raycast target.
  GameObject* panel = element(hud, "Panel", {.5f, .5f}, {0, 0}, {600, 400});
  Image* img = panel->addComponent<Image>();
  Vec2 c = centreOf(&behind->gameObject());
  tap(c);
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(ui.pointerOverUi(c));
  img->raycastTarget = false;
  tap(c);
  EXPECT_EQ(clicks, Strings{"Behind"});
}

TEST_F(Routing, LabelOnAButtonPassesThePressToIt) {
  Button* ok = button(canvas("HUD"), "Ok", {.5f, .5f}, {0, 0}, {200, 100});
  GameObject* label = scene.create("Label", &ok->gameObject());
  label->addComponent<RectTransform>()->stretch();
  // The text is made a hit target and covers the button, so the press lands on the label first and
  // has to climb to the Button on its parent.
  label->addComponent<Text>("OK")->raycastTarget = true;
  tap(centreOf(label));
  EXPECT_EQ(clicks, Strings{"Ok"});
}

TEST_F(Routing, PointerOverUiOnlyWhereSomethingCatchesPresses) {
  GameObject* hud = canvas("HUD");
  GameObject* score = element(hud, "Score", {0, 0}, {0, 0}, {300, 60});
  score->addComponent<Text>("00120");
  button(hud, "Pause", {1, 0}, {0, 0}, {100, 100});
  EXPECT_FALSE(ui.pointerOverUi(centreOf(score))) << "plain text lets taps through";
  EXPECT_TRUE(ui.pointerOverUi(Canvas::referenceToScreen(engine, {1230, 50})));
  EXPECT_FALSE(ui.pointerOverUi(Canvas::referenceToScreen(engine, {640, 360})));
}

TEST_F(Routing, ClickAtOperatesWhatATapWouldAndSaysWhat) {
  Button* a = button(canvas("HUD"), "A", {.5f, .5f}, {0, 0}, {100, 100});
  EXPECT_EQ(ui.clickAt(centreOf(&a->gameObject())), a);
  EXPECT_EQ(clicks, Strings{"A"});
  EXPECT_EQ(ui.clickAt({1, 1}), nullptr);
  EXPECT_FALSE(a->pressed());
}

TEST_F(Routing, HandlerThatHidesItsPanelIsSafe) {
  GameObject* hud = canvas("HUD");
  Button* close = button(hud, "Close", {.5f, .5f}, {0, 0}, {100, 100});
  // Runs after the fixture's listener has recorded Close, and destroys the canvas that holds the
  // button while that button's click is still being handled.
  close->onClick.addListener([&] { scene.destroy(hud); });
  tap(centreOf(&close->gameObject()));
  frames(2);
  EXPECT_EQ(clicks, Strings{"Close"});
  EXPECT_EQ(scene.find("HUD"), nullptr);
}

TEST_F(Routing, ButtonRemovedWhilePressedIsForgotten) {
  Button* a = button(canvas("HUD"), "A", {.5f, .5f}, {0, 0}, {100, 100});
  Vec2 c = centreOf(&a->gameObject());
  input.pointerDown(0, c);
  frames(1);
  // The finger is still down when its button goes, so the later release at the same point must
  // find no pressed element to click.
  scene.destroy(&a->gameObject());
  frames(1);
  input.pointerUp(0, c);
  frames(2);
  EXPECT_TRUE(clicks.empty());
}

using Selectables = UiFixture;

TEST_F(Selectables, ToggleFlipsOnClickAndReports) {
  GameObject* o = element(canvas("HUD"), "Music", {.5f, .5f}, {0, 0}, {100, 50});
  Toggle* t = o->addComponent<Toggle>();
  std::vector<bool> seen;
  t->onValueChanged.addListener([&](bool on) { seen.push_back(on); });
  tap(centreOf(o));
  tap(centreOf(o));
  // Changes the state without calling the listener, so seen holds just the results of the two
  // taps.
  t->setIsOnWithoutNotify(true);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_TRUE(t->isOn());
}

TEST_F(Selectables, SliderFollowsADrag) {
  GameObject* o = element(canvas("HUD"), "Volume", {0, 0}, {100, 100}, {200, 20});
  Slider* s = o->addComponent<Slider>();
  s->setRange(0, 10);
  s->setWholeNumbers(true);
  std::vector<float> seen;
  // Added after the range is set, so it records just the drag. x 164 gives 0.32 * 10 = 3.2,
  // rounded to 3; x 350 clamps to 10, and x 352 clamps to 10 again, so no third event fires.
  s->onValueChanged.addListener([&](float v) { seen.push_back(v); });
  auto at = [&](float refX) { return Canvas::referenceToScreen(engine, {refX, 110}); };
  input.pointerDown(0, at(164));  // 0.32 along the 100..300 track
  frames(1);
  input.pointerMove(0, at(350));  // past the end
  frames(1);
  input.pointerMove(0, at(352));  // still past: no new value
  frames(1);
  input.pointerUp(0, at(352));
  frames(1);
  EXPECT_EQ(seen, (std::vector<float>{3, 10}));
}

TEST_F(Selectables, SliderValueStaysInRange) {
  GameObject* o = element(canvas("HUD"), "Bar", {0, 0}, {0, 0}, {100, 10});
  Slider* s = o->addComponent<Slider>();
  s->setRange(10, 20);
  EXPECT_FLOAT_EQ(s->value(), 10) << "re-applied into the new range";
  s->setValue(25);
  EXPECT_FLOAT_EQ(s->value(), 20);
  s->setNormalizedValue(0.5f);
  EXPECT_FLOAT_EQ(s->value(), 15);
  EXPECT_FLOAT_EQ(s->normalizedValue(), 0.5f);
  // The current 15 lies above the new maximum, so changing the range pulls it down to 12.
  s->setRange(0, 12);
  EXPECT_FLOAT_EQ(s->value(), 12);
}

TEST_F(Selectables, NonInteractableSliderIgnoresPresses) {
  GameObject* o = element(canvas("HUD"), "Loading", {0, 0}, {0, 0}, {200, 20});
  Slider* s = o->addComponent<Slider>();
  s->interactable = false;
  s->setValue(0.4f);
  // 190 of 200 units would mean 0.95 of the range. The 0.4 set from code stays, since interactable
  // gates presses and not setValue.
  tap(Canvas::referenceToScreen(engine, {190, 10}));
  EXPECT_FLOAT_EQ(s->value(), 0.4f);
}

TEST_F(Selectables, ScrollbarCentresItsHandleOnThePointer) {
  GameObject* o = element(canvas("HUD"), "List", {0, 0}, {0, 0}, {20, 400});
  Scrollbar* sb = o->addComponent<Scrollbar>();
  sb->direction = UiDirection::TopToBottom;
  // A 0.5 handle on the 400 unit track is 200 long and leaves 200 of travel. Centred on 300, its
  // top is at 200, so the value is 200 / 200 = 1; centred on 200, its top is at 100, which gives
  // 0.5.
  sb->setSize(0.5f);
  tap(Canvas::referenceToScreen(engine, {10, 300}));  // 3/4 down the track
  EXPECT_FLOAT_EQ(sb->value(), 1.0f);
  tap(Canvas::referenceToScreen(engine, {10, 200}));
  EXPECT_FLOAT_EQ(sb->value(), 0.5f);
}
