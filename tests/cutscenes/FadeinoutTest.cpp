// [cutscenes] The screen fade: white at 1 s, clear at 2 s, pause behaviour.
#include <gtest/gtest.h>

#include "cutscenes/Fadeinout.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

namespace {

constexpr double kDt = 1.0 / 60.0;

// Members are made in order: engine, scene, screen, image, then the fade on an object of its own,
// so the owner can be switched off apart from the screen.
class Fade : public ::testing::Test {
 protected:
  eng::Engine engine;
  eng::Scene& scene = engine.scene();
  eng::GameObject* screen = scene.create("WhiteScreen");
  eng::Image* image = screen->addComponent<eng::Image>();
  game::Fadeinout* fade = scene.create("QuestManager")->addComponent<game::Fadeinout>();

  void SetUp() override {
    // Linked before the first frame, because start hides the screen through this reference.
    fade->WhiteScreen = image->ref<eng::Image>();
    engine.frame(kDt);  // start hides the screen
  }
  // Counts unscaled time, so the loop also ends while the time scale is 0.
  void runFor(double seconds) {
    const double end = engine.time().unscaledTime() + seconds;
    while (engine.time().unscaledTime() + 1e-9 < end) engine.frame(kDt);
  }
};

}  // namespace

TEST_F(Fade, StartHidesTheScreen) { EXPECT_FALSE(screen->activeSelf()); }

TEST_F(Fade, WhiteAtOneSecondClearAtTwo) {
  struct Point {
    double at;
    float opacity;
    bool shown;
  };
  // Times count from Enter. Opacity climbs to 1 in the first second and falls in the next, so 1.95
  // s gives 0.05. The 0.0 row runs no frame: Enter itself shows the screen.
  const Point timeline[] = {
      {0.0, 0.0f, true}, {0.5, 0.5f, true},   {1.0, 1.0f, true},
      {1.5, 0.5f, true}, {1.95, 0.05f, true}, {2.0, 0.0f, false},
  };
  fade->Enter();
  double t = 0;
  for (const Point& p : timeline) {
    SCOPED_TRACE(p.at);
    // Runs only the gap since the previous row, such as 0.45 s from 1.5 to 1.95.
    runFor(p.at - t);
    t = p.at;
    EXPECT_NEAR(image->color.a, p.opacity, 0.02);
    EXPECT_EQ(screen->activeSelf(), p.shown);
  }
  EXPECT_FALSE(fade->fading());
}

TEST_F(Fade, BrighteningWaitsOutAPauseButClearingDoesNot) {
  fade->Enter();
  runFor(0.5);
  engine.time().setTimeScale(0);
  runFor(3);
  EXPECT_NEAR(image->color.a, 0.5, 0.02) << "held while paused";
  engine.time().setTimeScale(1);
  // Half a second was done before the pause, so half a second more reaches white.
  runFor(0.5);
  EXPECT_NEAR(image->color.a, 1, 0.02);
  engine.time().setTimeScale(0);
  runFor(1.0);
  EXPECT_NEAR(image->color.a, 0, 0.02) << "clears in real time";
  EXPECT_TRUE(screen->activeSelf()) << "the last second still counts game time";
  engine.time().setTimeScale(1);
  runFor(1.0);
  EXPECT_FALSE(screen->activeSelf());
}

TEST_F(Fade, ASecondEnterStartsTheFadeOver) {
  fade->Enter();
  runFor(0.8);
  fade->Enter();
  EXPECT_NEAR(image->color.a, 0, 1e-6);
  // This is 1.8 s after the first Enter; had that fade gone on, the opacity would be about 0.2
  // here.
  runFor(1.0);
  EXPECT_NEAR(image->color.a, 1, 0.02) << "white 1 s after the latest call";
  runFor(1.0);
  EXPECT_FALSE(screen->activeSelf());
}

TEST_F(Fade, ExitRunsTheSameFade) {
  fade->Exit();
  runFor(1.0);
  EXPECT_NEAR(image->color.a, 1, 0.02);
  runFor(1.0);
  EXPECT_FALSE(screen->activeSelf());
}

TEST_F(Fade, SwitchingTheOwnerOffNeverLeavesTheScreenWhite) {
  fade->Enter();
  runFor(1.0);
  // Done at full white with no frame afterwards, so hiding the screen must happen within the
  // switch itself.
  fade->gameObject().setActive(false);
  EXPECT_FALSE(screen->activeSelf());
  EXPECT_FALSE(fade->fading());
}

TEST_F(Fade, WithoutAScreenNothingBreaks) {
  fade->WhiteScreen.reset();
  fade->Enter();
  // The fade still runs out its 2 s with no image to colour.
  runFor(2.1);
  EXPECT_FALSE(fade->fading());
  EXPECT_EQ(fade->opacity(), 0);
}
