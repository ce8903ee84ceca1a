// The on-screen touch controls and the advertising panel, headless: where they sit
// at every supported screen shape, how big a finger target they offer, and what a
// pointer routed to them does to the input service.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "engine/platform/Advertising.h"
#include "engine/platform/sdl/SdlKeyNames.h"
#include "engine/render/AdPanel.h"
#include "engine/render/TouchControl.h"
#include "engine/render/TouchControlRouter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/CaseNames.h"

namespace eng::test {
namespace {

EngineConfig screen(int w, int h) {
  EngineConfig c;
  c.screenWidth = w;
  c.screenHeight = h;
  return c;
}

// A headless engine with a canvas and the standard controls. Member order matters: `input` and
// `router` are initialised from `engine`, so it must be declared before them. The canvas gets its
// components before the controls are added beneath it.
struct Controls {
  explicit Controls(int w, int h) : engine(screen(w, h)) {
    canvas = engine.scene().create("HUD");
    canvas->addComponent<Canvas>();
    canvas->addComponent<RectTransform>();
    TouchControl::addStandardControls(engine.scene(), canvas);
  }
  // The name must belong to a control that still exists, as the lookup is dereferenced without a
  // check.
  TouchControl* control(const char* name) {
    return canvas->findDescendant(name)->getComponent<TouchControl>();
  }
  Engine engine;
  Input& input = engine.service<Input>();
  TouchControlRouter router{engine};
  GameObject* canvas;
};

struct Shape {
  int w, h;
  // The printed form, such as 1280x720, also names the test cases through ByPrinted.
  friend std::ostream& operator<<(std::ostream& os, const Shape& s) { return os << s.w << "x" << s.h; }
};

class ControlLayoutTest : public ::testing::TestWithParam<Shape> {};

TEST_P(ControlLayoutTest, ControlsStayInTheirCornersBigEnoughAndApart) {
  Controls c(GetParam().w, GetParam().h);
  // Rects are in screen pixels, while kMinTouchSize is in canvas units. Sizes are therefore
  // divided by this factor before they're compared, and positions are compared with the screen as
  // they are.
  float k = Canvas::scaleFactor(c.engine);
  Rect screenRect{0, 0, float(GetParam().w), float(GetParam().h)};
  const char* names[] = {"MovementJoystick", "JumpButton", "FireButton"};
  std::vector<Rect> rects;
  for (const char* n : names) {
    SCOPED_TRACE(n);
    TouchControl* t = c.control(n);
    Rect r = t->drawRect();
    EXPECT_GE(r.width / k, TouchControl::kMinTouchSize - 0.01f);
    EXPECT_GE(r.height / k, TouchControl::kMinTouchSize - 0.01f);
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.width, screenRect.width);
    EXPECT_LE(r.y + r.height, screenRect.height);
    EXPECT_GT(r.y, screenRect.height / 2) << "in the lower half";
    rects.push_back(r);
  }
  EXPECT_LT(rects[0].center().x, screenRect.width / 4) << "joystick on the left";
  EXPECT_GT(rects[1].center().x, screenRect.width * 3 / 4) << "jump on the right";
  EXPECT_GT(rects[2].center().x, screenRect.width / 2) << "fire on the right";
  // Takes each pair once. Two rects are apart if they're separated along either axis, and rects
  // that only share an edge count as apart.
  for (size_t i = 0; i < rects.size(); ++i)
    for (size_t j = i + 1; j < rects.size(); ++j) {
      Rect a = rects[i], b = rects[j];
      bool apart =
          a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
      EXPECT_TRUE(apart) << names[i] << " overlaps " << names[j];
    }
  // The ad panel's close button too.
  Rect close = AdPanel::layout(c.engine).close;
  EXPECT_GE(close.width / k, TouchControl::kMinTouchSize);
  EXPECT_LE(close.x + close.width, screenRect.width);
}

INSTANTIATE_TEST_SUITE_P(Screens, ControlLayoutTest,
                         ::testing::Values(Shape{1280, 720}, Shape{1680, 720}, Shape{800, 450},
                                           Shape{2400, 1080}),
                         qtest::ByPrinted{});

TEST(TouchControlTest, SmallControlStillOffersAFingerSizedTarget) {
  Controls c(1280, 720);
  GameObject* tiny = c.engine.scene().create("Tiny", c.canvas);
  // Drawn 40 wide at the centre of the screen, 640, 360. The press lands 40 to the right, beyond
  // the drawn half width of 20 but within the target's half width of 44.
  tiny->addComponent<RectTransform>()->place({0.5f, 0.5f}, {}, {40, 40});
  TouchControl* t = tiny->addComponent<TouchControl>(TouchControlKind::Button, "Fire5", -1);
  Rect hit = t->hitRect();
  EXPECT_FLOAT_EQ(hit.width, TouchControl::kMinTouchSize);
  EXPECT_EQ(hit.center(), t->drawRect().center());
  EXPECT_TRUE(c.router.pointerDown(0, {640 + 40, 360}));  // outside the 40 drawn, inside 88
  // The press reaches the button state that the input service reports once a frame has run.
  c.engine.frame(1.0 / 60);
  EXPECT_TRUE(c.input.getButton("Fire5"));
}

// Screen y runs down and joystick y runs up, so the sign flips. In the last case the offset is 3
// and 4 radii, 5 in length, so it is scaled back to the circle: 3 / 5 = 0.6 and -4 / 5 = -0.8.
TEST(TouchControlTest, JoystickValueIsTheOffsetOverTheRadiusClampedToTheCircle) {
  Controls c(1280, 720);
  TouchControl* joy = c.control("MovementJoystick");
  Rect r = joy->drawRect();
  float radius = r.width / 2;
  struct Case {
    Vec2 offset;  // screen pixels from the centre, y down
    Vec2 expected;
  };
  const Case cases[] = {
      {{0, 0}, {0, 0}},
      {{radius / 2, 0}, {0.5f, 0}},
      {{0, -radius}, {0, 1}},  // up on screen is +y
      {{0, radius / 4}, {0, -0.25f}},
      {{radius * 3, radius * 4}, {0.6f, -0.8f}},  // beyond the edge: on the circle
  };
  // One press is held through all the cases. The router goes on following pointer 5 even when it
  // moves far outside the joystick, and only the release returns the value to zero.
  ASSERT_TRUE(c.router.pointerDown(5, r.center()));
  for (const Case& k : cases) {
    c.router.pointerMove(5, r.center() + k.offset);
    c.engine.frame(1.0 / 60);
    Vec2 v = c.input.joystick(kMovementJoystick);
    EXPECT_NEAR(v.x, k.expected.x, 1e-3f);
    EXPECT_NEAR(v.y, k.expected.y, 1e-3f);
  }
  c.router.pointerUp(5);
  c.engine.frame(1.0 / 60);
  EXPECT_EQ(c.input.joystick(kMovementJoystick), Vec2{});
}

// Children of the canvas created later are drawn above earlier ones, so creation order alone
// decides who gets the press. A false result means the router didn't take the pointer.
TEST(TouchControlTest, UiDrawnAboveAControlTakesThePressButUiBelowItDoesNot) {
  auto backdrop = [](Engine& e, GameObject* canvas) {
    GameObject* o = e.scene().create("Backdrop", canvas);
    o->addComponent<RectTransform>()->stretch();
    o->addComponent<Image>();
    return o;
  };
  {
    Controls c(1280, 720);  // a panel opened over the controls covers them
    Vec2 jump = c.control("JumpButton")->drawRect().center();
    GameObject* panel = backdrop(c.engine, c.canvas);
    EXPECT_FALSE(c.router.pointerDown(1, jump));
    panel->setActive(false);
    // Pointer 1 can press again because its first press was refused. Hiding the panel takes effect
    // at once, with no frame in between.
    EXPECT_TRUE(c.router.pointerDown(1, jump));
  }
  {
    // Built by hand because Controls adds its controls in the constructor, which leaves no chance
    // to put a backdrop beneath them.
    Engine e(screen(1280, 720));
    GameObject* canvas = e.scene().create("HUD");
    canvas->addComponent<Canvas>();
    canvas->addComponent<RectTransform>();
    backdrop(e, canvas);  // drawn first, below the controls
    TouchControl::addStandardControls(e.scene(), canvas);
    TouchControlRouter router(e);
    Vec2 jump = canvas->findDescendant("JumpButton")->getComponent<TouchControl>()->drawRect().center();
    EXPECT_TRUE(router.pointerDown(1, jump));
  }
}

TEST(TouchControlTest, ControlGoneWhileHeldReleasesItsButton) {
  Controls c(1280, 720);
  ASSERT_TRUE(c.router.pointerDown(2, c.control("JumpButton")->drawRect().center()));
  c.engine.frame(1.0 / 60);
  ASSERT_TRUE(c.input.getButton("Jump"));
  // The control is destroyed with the pointer still down, so no pointer event will release "Jump";
  // the button must come up through the frames that follow.
  c.engine.scene().destroy(c.canvas->findDescendant("JumpButton"));
  c.engine.frame(1.0 / 60);
  c.engine.frame(1.0 / 60);
  EXPECT_FALSE(c.input.getButton("Jump"));
  EXPECT_TRUE(c.router.pointerUp(2)) << "the pointer stays taken until it is released";
}

// The two causes are tested apart: the zone is shown again before the canvas is disabled, so the
// second refusal comes from the canvas alone. The zone number must be the fire button's own, 2.
TEST(TouchControlTest, HiddenZoneOrCanvasTakesNoPress) {
  Controls c(1280, 720);
  Vec2 fire = c.control("FireButton")->drawRect().center();
  c.input.setZoneVisible(2, false);
  c.engine.frame(1.0 / 60);
  EXPECT_FALSE(c.control("FireButton")->shown());
  EXPECT_FALSE(c.router.pointerDown(1, fire));
  c.input.setZoneVisible(2, true);
  c.engine.frame(1.0 / 60);
  c.canvas->getComponent<Canvas>()->setEnabled(false);
  EXPECT_FALSE(c.router.pointerDown(1, fire));
}

TEST(AdPanelTest, TakesEveryPressWhileUpAndClosesOnlyFromItsButton) {
  Controls c(1280, 720);
  Advertising& ads = c.engine.service<Advertising>();
  EXPECT_FALSE(AdPanel::pointerDown(c.engine, {10, 10})) << "nothing showing";
  // Set before the ad is shown, so that the countdown starts from 5.
  ads.setPlayTime(5);
  // Starts empty, so the final comparison also proves that the callback ran. Closing before the
  // five seconds are over counts as Skipped.
  std::optional<AdOutcome> outcome;
  ads.showRewarded("hint", [&](AdOutcome o) { outcome = o; });
  ASSERT_TRUE(ads.isShowing());
  EXPECT_EQ(AdPanel::title(ads), "Advertisement (rewarded video)");
  EXPECT_EQ(AdPanel::countdown(ads), "Closes in 5");
  // The middle of the screen is not the close button: the panel takes the press, so nothing
  // beneath gets it, but the ad stays up.
  EXPECT_TRUE(AdPanel::pointerDown(c.engine, {640, 360}));
  EXPECT_TRUE(ads.isShowing());
  EXPECT_TRUE(AdPanel::pointerDown(c.engine, AdPanel::layout(c.engine).close.center()));
  c.engine.frame(1.0 / 60);
  EXPECT_FALSE(ads.isShowing());
  EXPECT_EQ(outcome, AdOutcome::Skipped);
}

TEST(SdlKeyNamesTest, EveryNameTheWindowSendsIsOneInputKnowsAndReadsBack) {
  // Checks key codes below 0x80 and passes over those without a name.
  for (SDL_Keycode k = 0; k < 0x80; ++k) {
    if (auto name = sdlKeyName(k)) {
      EXPECT_TRUE(KeyNames::isKnown(*name)) << *name;
    }
  }
  // The round trip starts from the name because several keys may share one: keypad 7 also reads as
  // "7", so a code need not come back as itself. A key without a name gives nullopt.
  for (const std::string& name : KeyNames::all()) {
    auto code = sdlKeyCode(name);
    ASSERT_TRUE(code) << name;
    EXPECT_EQ(sdlKeyName(*code), name);
  }
  EXPECT_EQ(sdlKeyName(SDLK_AC_BACK), "escape");
  EXPECT_EQ(sdlKeyName(SDLK_KP_7), "7");
  EXPECT_EQ(sdlKeyName(SDLK_CAPSLOCK), std::nullopt);
}

}  // namespace
}  // namespace eng::test
