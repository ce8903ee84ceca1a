// [app] The autoplay bot acts only on what is on screen, through pointer input.
#include <gtest/gtest.h>

#include "app/bot/Autoplay.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace eng;

namespace {

// Runs the autoplay bot against a small stand-alone level with an info box button, a success box
// button and a full-screen cover. SetUp registers and loads the scene; each test then sets what is
// visible, creates a bot and lets engine time pass. The button callbacks count real clicks, while
// finished and lost tell how the bot judged the screen. Since the bot reacts over time, each test
// depends on which panel is shown first and for how long.
struct Panels : ::testing::Test {
  Engine engine;
  int okClicks = 0, nextClicks = 0;
  Button* ok = nullptr;
  Button* next = nullptr;
  GameObject* cover = nullptr;

  void SetUp() override {
    engine.scenes().registerScene("Level", [this](Scene& s) {
      GameObject* canvas = s.create("Canvas");
      canvas->addComponent<Canvas>();
      ok = button(s, canvas, "infoBoxOk", {0, 0}, [this] { ++okClicks; });
      // As in the game, the success box goes away when next is pressed.
      next = button(s, canvas, "hideSuccessStartNext", {0, 200}, [this] {
        ++nextClicks;
        next->gameObject().setActive(false);
      });
      next->gameObject().setActive(false);
      // A full-screen panel over the info box, off at first.
      cover = s.create("Cover", canvas);
      cover->addComponent<RectTransform>()->stretch();
      cover->addComponent<Image>();
      cover->setActive(false);
    });
    engine.scenes().loadNow("Level");
  }

  // Buttons are 200 by 90 and the tests place them 200 apart vertically, so no button covers
  // another.
  Button* button(Scene& s, GameObject* parent, const std::string& name, Vec2 pos, std::function<void()> fn) {
    GameObject* o = s.create(name, parent);
    o->addComponent<RectTransform>()->place({0.5f, 0.5f}, pos, {200, 90});
    o->addComponent<Image>();
    Button* b = o->addComponent<Button>();
    b->onClick.addListener(std::move(fn));
    return b;
  }
};

}  // namespace

TEST_F(Panels, ConfirmsTheInfoBoxOnceAfterAMoment) {
  auto bot = app::bot::makeAutoplay(engine, app::bot::Goal::Win);
  engine.runSeconds(0.2);
  EXPECT_EQ(okClicks, 0) << "a person takes a moment to react";
  ok->gameObject().setActive(false);  // the game hides the box on OK
  ok->gameObject().setActive(true);
  engine.runSeconds(0.5);
  // This OK button stays up after a click, so a bot pressing it again within the time would make
  // the count 2.
  EXPECT_EQ(okClicks, 1);
}

TEST_F(Panels, PressesNextOnTheSuccessBoxAndNothingThatIsHidden) {
  ok->gameObject().setActive(false);
  auto bot = app::bot::makeAutoplay(engine, app::bot::Goal::Win);
  engine.runSeconds(1);
  EXPECT_EQ(nextClicks, 0);
  next->gameObject().setActive(true);
  engine.runSeconds(0.5);
  EXPECT_EQ(nextClicks, 1);
}

TEST_F(Panels, ClicksGoThroughTheScreenSoACoveredButtonIsNotPressed) {
  cover->setActive(true);
  auto bot = app::bot::makeAutoplay(engine, app::bot::Goal::Win);
  // Well beyond the 0.7 s in which the uncovered button gets its click in the first test, so the
  // cover is what stops it.
  engine.runSeconds(1.5);
  EXPECT_EQ(okClicks, 0);
}

TEST_F(Panels, AWinningBotThatLostStopsAtTheGameOverPanel) {
  ok->gameObject().setActive(false);
  auto bot = app::bot::makeAutoplay(engine, app::bot::Goal::Win);
  engine.runSeconds(1);
  EXPECT_FALSE(bot->finished());
  for (const char* panel : {"Restart", "SkipNo"}) {
    SCOPED_TRACE(panel);
    // A new bot for each panel, so that a loss already noted for "Restart" cannot make the
    // "SkipNo" pass succeed.
    auto again = app::bot::makeAutoplay(engine, app::bot::Goal::Win);
    Button* shown = button(engine.scene(), ok->gameObject().parent(), panel, {0, -200}, [] {});
    engine.runFrames(1);
    EXPECT_TRUE(again->finished());
    EXPECT_TRUE(again->lost());
    // The button is removed and a frame run, so the next pass sees only its own panel.
    engine.scene().destroy(&shown->gameObject());
    engine.runFrames(1);
  }
}

TEST_F(Panels, AWonLevelIsNotLostByARestartButtonOnTheWayOut) {
  ok->gameObject().setActive(false);
  auto bot = app::bot::makeAutoplay(engine, app::bot::Goal::Win);
  next->gameObject().setActive(true);
  // Lets the bot see the success box before "Restart" exists. In the test above, one frame with
  // "Restart" alone was enough to count as lost.
  engine.runFrames(1);
  button(engine.scene(), next->gameObject().parent(), "Restart", {0, -200}, [] {});
  engine.runSeconds(1);
  EXPECT_FALSE(bot->lost()) << "the success box came first";
}
