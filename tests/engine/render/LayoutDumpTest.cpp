// [render][layout] The layout dump and its check, on small hand-made screens: what
// each line says, what counts as pressable, and each fault the check names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/LayoutDump.h"
#include "engine/render/TouchControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace eng;

// Sets the size alone; the other settings keep their defaults.
EngineConfig screen(int w, int h) {
  EngineConfig c;
  c.screenWidth = w;
  c.screenHeight = h;
  return c;
}

// Builds small screens by hand and reads them back through the dump and the check. The default
// screen of 2560x1440 is twice the 1280x720 reference, so a dump that printed pixels instead of
// reference units would show doubled numbers and fail.
class LayoutDumpTest : public ::testing::Test {
 protected:
  // Takes a config so that a derived fixture can run on another screen shape.
  explicit LayoutDumpTest(EngineConfig c = screen(2560, 1440)) : engine(c) {}

  GameObject* canvas(const std::string& name, int order = 0) {
    GameObject* c = engine.scene().create(name);
    c->addComponent<Canvas>()->sortingOrder = order;
    c->addComponent<RectTransform>();
    return c;
  }
  // Anchored to the parent's top-left corner, so directly under a canvas pos is the very x and y
  // that the dump prints. Under another element it counts from that element's corner.
  GameObject* at(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    GameObject* o = engine.scene().create(name, parent);
    o->addComponent<RectTransform>()->place({0, 0}, pos, size);
    return o;
  }
  // The Image and the Button share one object, and the dump gives that object a single "button"
  // line.
  GameObject* button(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    GameObject* o = at(parent, name, pos, size);
    o->addComponent<Image>();
    o->addComponent<Button>();
    return o;
  }
  // A touch control of the Button kind, which the dump calls "hold" to keep it apart from a UI
  // button.
  GameObject* hold(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    GameObject* o = at(parent, name, pos, size);
    o->addComponent<TouchControl>(TouchControlKind::Button, name, -1, name);
    return o;
  }
  std::vector<std::string> lines() { return LayoutDump::lines(engine.scene()); }
  std::vector<std::string> problems() { return LayoutCheck::problems(engine.scene()); }

  Engine engine;
};

TEST_F(LayoutDumpTest, LinesGiveKindNameReferenceRectAndWhetherPressable) {
  GameObject* c = canvas("Hud");
  button(c, "Pause", {1172, 20}, {88, 88});
  at(c, "Score", {20, 20}, {200, 60})->addComponent<Text>("120");
  at(c, "Blank", {20, 100}, {200, 60})->addComponent<Text>("");  // nothing to see
  // An image with zero alpha shows nothing, so like the empty text above it gets no line in the
  // expected list.
  at(c, "Holder", {0, 0}, {400, 400})->addComponent<Image>("", Color{0, 0, 0, 0});
  // An image that takes no presses is still seen, so it is listed as shown.
  at(c, "Strip", {0, 600}, {1280, 120})->addComponent<Image>()->raycastTarget = false;
  GameObject* j = at(c, "Stick", {50, 440}, {240, 240});
  j->addComponent<TouchControl>(TouchControlKind::Joystick, "Stick", -1);
  hold(c, "Jump", {1080, 530}, {150, 150});
  const std::vector<std::string> want = {
      "button \"Pause\" 1172 20 88 88 pressable", "text \"Score\" 20 20 200 60 shown",
      "image \"Strip\" 0 600 1280 120 shown", "joystick \"Stick\" 50 440 240 240 pressable",
      "hold \"Jump\" 1080 530 150 150 pressable"};
  EXPECT_EQ(lines(), want);
}

TEST_F(LayoutDumpTest, HiddenGreyedAndCoveredControlsAreNotPressable) {
  GameObject* c = canvas("Hud");
  // Greyed stays in the dump but loses "pressable"; Off, being inactive, drops out altogether.
  button(c, "Greyed", {20, 20}, {100, 100})->getComponent<Button>()->interactable = false;
  button(c, "Off", {200, 20}, {100, 100})->setActive(false);
  button(c, "Under", {400, 400}, {100, 100});
  GameObject* top = canvas("Panels", 10);
  // The panel spans x 300 to 700 and y 300 to 600 on a canvas with a higher sorting order, so it
  // hides Under, at 400 to 500 both ways. Under is then listed as shown, and the check below
  // reports no overlap for the pair.
  at(top, "Panel", {300, 300}, {400, 300})->addComponent<Image>();  // an open panel covers it
  const std::vector<std::string> want = {"button \"Greyed\" 20 20 100 100 shown",
                                         "button \"Under\" 400 400 100 100 shown",
                                         "image \"Panel\" 300 300 400 300 shown"};
  EXPECT_EQ(lines(), want);
  EXPECT_TRUE(problems().empty());
}

TEST_F(LayoutDumpTest, CheckNamesOverlapsSmallElementsAndElementsOffScreen) {
  GameObject* c = canvas("Hud");
  button(c, "Kick", {1050, 490}, {170, 170});
  // Kick covers x 1050 to 1220 and y 490 to 660; Jump starts at 1080, 530, inside that area.
  hold(c, "Jump", {1080, 530}, {150, 150});  // on top of Kick
  // The height of 88 passes; the width of 60 alone makes it too small.
  button(c, "Tiny", {20, 20}, {60, 88});
  // Its right edge is at 1240 + 100 = 1340, beyond the reference width of 1280.
  button(c, "Away", {1240, 300}, {100, 100});  // past the right edge
  // The order is part of the expectation: faults of single elements come before overlaps between
  // pairs, although Kick was made first.
  const std::vector<std::string> want = {
      "button \"Tiny\" at 20 20 60x88 is smaller than 88",
      "button \"Away\" at 1240 300 100x100 leaves the screen",
      "button \"Kick\" at 1050 490 170x170 overlaps hold \"Jump\" at 1080 530 150x150"};
  EXPECT_EQ(problems(), want);
}

TEST_F(LayoutDumpTest, TouchingEdgesAndAButtonInsideAnotherPass) {
  GameObject* c = canvas("Hud");
  button(c, "Left", {100, 100}, {100, 100});
  // Left ends at x = 200, exactly where Right begins, so the shared area is zero.
  button(c, "Right", {200, 100}, {100, 100});  // shares an edge only
  GameObject* free = button(c, "FreeMode", {400, 100}, {260, 88});
  // Placed at 0, 0 inside its parent with the parent's size, Lock covers FreeMode completely. The
  // check accepts this because one is a child of the other.
  GameObject* lock = button(free, "Lock", {0, 0}, {260, 88});  // the lock over its own button
  (void)lock;
  EXPECT_TRUE(problems().empty());
}

// The width of the reference screen follows the screen's shape; the check uses it.
class LayoutDumpNarrow : public LayoutDumpTest {
 protected:
  // At 960x720 the reference is 960 units wide instead of 1280, with the same height of 720.
  LayoutDumpNarrow() : LayoutDumpTest(screen(960, 720)) {}
};

TEST_F(LayoutDumpNarrow, AnElementPlacedFor16x9LeavesA4x3Screen) {
  GameObject* c = canvas("Hud");
  // The right edge is at 1030 + 220 = 1250: inside a 1280 wide reference, but outside one of 960.
  button(c, "Exit", {1030, 500}, {220, 88});
  // Must hold before the next line reads the first entry.
  ASSERT_EQ(problems().size(), 1u);
  EXPECT_EQ(problems()[0], "button \"Exit\" at 1030 500 220x88 leaves the screen");
}

}  // namespace
