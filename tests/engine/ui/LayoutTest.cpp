// [ui] Rect layout in reference units and screen pixels across screen shapes.
#include <cmath>

#include "UiFixture.h"
#include "tests/support/CaseNames.h"

using namespace eng;
using eng::test::screenOf;
using eng::test::UiFixture;

namespace {

// Compares with a small tolerance, because the rects are the result of float scaling and halving.
void expectRect(Rect actual, Rect expected) {
  constexpr float eps = 1e-3f;
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.width, expected.width, eps);
  EXPECT_NEAR(actual.height, expected.height, eps);
}

// A screen and what it should give: scale is height / 720, and referenceWidth is width / scale.
// For 2520x1080 that is 1.5 and 2520 / 1.5 = 1680.
struct ScreenCase {
  int width, height;
  float scale;
  float referenceWidth;
  friend std::ostream& operator<<(std::ostream& os, const ScreenCase& c) {
    return os << c.width << "x" << c.height;
  }
};

class CanvasScaling : public ::testing::TestWithParam<ScreenCase> {};

}  // namespace

TEST_P(CanvasScaling, MatchesHeightAndWidensWithTheScreen) {
  const ScreenCase c = GetParam();
  Engine engine(screenOf(c.width, c.height));
  EXPECT_FLOAT_EQ(Canvas::scaleFactor(engine), c.scale);
  EXPECT_NEAR(Canvas::referenceSize(engine).x, c.referenceWidth, 1e-3);
  EXPECT_FLOAT_EQ(Canvas::referenceSize(engine).y, 720);
  // There and back: the middle of a 16:9 reference, turned into pixels and again into units, has
  // to return unchanged.
  Vec2 p = Canvas::referenceToScreen(engine, {640, 360});
  EXPECT_EQ(Canvas::screenToReference(engine, p), (Vec2{640, 360}));
}

// The last case scales down: 480 / 720 is two thirds, so 854 pixels make 1281 units, one more than
// at exactly 16:9.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaling,
                         ::testing::Values(ScreenCase{1280, 720, 1, 1280}, ScreenCase{1920, 1080, 1.5f, 1280},
                                           ScreenCase{2520, 1080, 1.5f, 1680}, ScreenCase{1600, 720, 1, 1600},
                                           ScreenCase{854, 480, 480.0f / 720, 1281}),
                         qtest::ByPrinted{});

namespace {

// Layout inputs with the rect they should give. The height is left out because the test uses 1080
// throughout.
struct PlaceCase {
  const char* what;
  int screenWidth;
  Vec2 anchorMin, anchorMax, pivot, position, size;
  Rect expected;  // reference units
};

class Placement : public UiFixture, public ::testing::WithParamInterface<PlaceCase> {};

}  // namespace

TEST_P(Placement, RectInReferenceUnitsAndPixels) {
  const PlaceCase& c = GetParam();
  engine.setScreenSize(c.screenWidth, 1080);
  // The element is made with blank values and its fields are then set directly, as the table needs
  // two separate anchors and a pivot.
  GameObject* e = element(canvas("HUD"), "E", {}, {}, {});
  auto* rt = e->getComponent<RectTransform>();
  rt->anchorMin = c.anchorMin;
  rt->anchorMax = c.anchorMax;
  rt->pivot = c.pivot;
  rt->anchoredPosition = c.position;
  rt->sizeDelta = c.size;
  expectRect(rt->rect(), c.expected);
  // At a height of 1080, one unit is 1080 / 720 = 1.5 pixels.
  expectRect(rt->screenRect(), c.expected.scaled(1.5f));
}

// On a 21:9 screen the reference is 1680 wide, so the top-right case gives x = 1680 - 20 - 200 =
// 1460. Where the anchors differ, size is added to the span between them: the inset case is 1280 -
// 20 by 720 - 20. The pivot is the point of the element that position places: 100 - 0.5 * 50 = 75
// in the last case.
INSTANTIATE_TEST_SUITE_P(
    Table, Placement,
    ::testing::Values(
        PlaceCase{"top-right 16:9", 1920, {1, 0}, {1, 0}, {1, 0}, {-20, 20}, {200, 80}, {1060, 20, 200, 80}},
        PlaceCase{"top-right 21:9", 2520, {1, 0}, {1, 0}, {1, 0}, {-20, 20}, {200, 80}, {1460, 20, 200, 80}},
        PlaceCase{"bottom-left 21:9", 2520, {0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}, {10, 660, 100, 50}},
        PlaceCase{"centre, centre pivot",
                  1920,
                  {.5f, .5f},
                  {.5f, .5f},
                  {.5f, .5f},
                  {0, 0},
                  {400, 200},
                  {440, 260, 400, 200}},
        PlaceCase{"centre 21:9 stays centred",
                  2520,
                  {.5f, .5f},
                  {.5f, .5f},
                  {.5f, .5f},
                  {0, 0},
                  {400, 200},
                  {640, 260, 400, 200}},
        PlaceCase{
            "stretched, inset 10", 1920, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}, {10, 10, 1260, 700}},
        PlaceCase{
            "top bar across the width", 2520, {0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 100}, {0, 0, 1680, 100}},
        PlaceCase{"pivot offset from the anchor box",
                  1920,
                  {0, 0},
                  {0, 0},
                  {.5f, .5f},
                  {100, 100},
                  {50, 50},
                  {75, 75, 50, 50}}),
    [](const auto& info) {
      // GoogleTest accepts letters, digits and underscores in a case name, so "top-right 16:9"
      // becomes "top_right_16_9". Two descriptions must not become equal this way, as case names
      // have to be unique.
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      // The cast in the loop above matters: isalnum is undefined for a negative char.
      return name;
    });

using Layout = UiFixture;

TEST_F(Layout, TopRightElementStaysOnScreenOnEveryShape) {
  GameObject* pause = element(canvas("HUD"), "Pause", {1, 0}, {-20, 20}, {120, 120});
  for (int width : {1280, 1920, 2340, 2520, 3200}) {
    engine.setScreenSize(width, 1080);
    Rect r = pause->getComponent<RectTransform>()->screenRect();
    EXPECT_GE(r.x, 0) << width;
    // The margin of 20 units is 20 * 1.5 = 30 pixels, the same at each width because the scale
    // follows the height.
    EXPECT_NEAR(r.x + r.width, width - 30, 1e-2) << width << ": 20 units from the right edge";
  }
}

TEST_F(Layout, ChildrenLayOutInTheirParentsRect) {
  GameObject* panel = element(canvas("HUD"), "Panel", {.5f, .5f}, {0, 0}, {400, 300});
  GameObject* close = element(panel, "Close", {1, 0}, {-10, 10}, {40, 40});
  // The centred panel starts at 640 - 200 = 440 and 360 - 150 = 210. Its right edge is 840, so x =
  // 840 - 10 - 40 = 790 and y = 210 + 10 = 220.
  expectRect(close->getComponent<RectTransform>()->rect(), {790, 220, 40, 40});
}

TEST_F(Layout, ObjectWithoutRectTransformFillsItsParent) {
  GameObject* panel = element(canvas("HUD"), "Panel", {0, 0}, {100, 50}, {400, 300});
  GameObject* group = scene.create("Group", panel);
  GameObject* item = element(group, "Item", {0, 0}, {10, 10}, {20, 20});
  // Group has no layout of its own and takes over the panel's rect, so Item is placed from 100, 50
  // and lands at 110, 60.
  expectRect(RectTransform::rectOf(*group), {100, 50, 400, 300});
  expectRect(item->getComponent<RectTransform>()->rect(), {110, 60, 20, 20});
}

TEST_F(Layout, ScaleShrinksAboutThePivotDownTheChain) {
  GameObject* panel = element(canvas("HUD"), "Panel", {.5f, .5f}, {0, 0}, {400, 200});
  GameObject* corner = element(panel, "Corner", {0, 0}, {0, 0}, {100, 100});
  panel->transform().setLocalScale({0.5f, 0.5f, 1});
  // Unscaled, the panel would be at 440, 260 with 400x200. Halved about its centre 640, 360 it
  // starts at 540, 310.
  expectRect(panel->getComponent<RectTransform>()->rect(), {540, 310, 200, 100});
  // The child's own scale is 1, but its parent's scale applies to it too, so 100 becomes 50, still
  // at the panel's corner.
  expectRect(corner->getComponent<RectTransform>()->rect(), {540, 310, 50, 50});
  // Zero scale on the parent must leave the child no area; the product below is zero as soon as
  // one side is.
  panel->transform().setLocalScale({0, 0, 1});
  Rect gone = corner->getComponent<RectTransform>()->screenRect();
  EXPECT_EQ(gone.width * gone.height, 0);
}

TEST_F(Layout, RootCanvasAlwaysCoversTheScreen) {
  GameObject* hud = canvas("HUD");
  auto* rt = hud->getComponent<RectTransform>();
  // Neither this placement nor the scale below may affect a root canvas: its rect comes from the
  // screen.
  rt->place({0, 0}, {300, 300}, {10, 10});
  hud->transform().setLocalScale({2, 2, 1});
  expectRect(rt->screenRect(), {0, 0, 1920, 1080});
}
