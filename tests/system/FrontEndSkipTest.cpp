// [system] Failing twice in one run offers the skip window; a rewarded video watched to
// its end skips the level; Home from the game-over panel goes back to the menu.

#include <gtest/gtest.h>

#include "app/VirtualPlayer.h"
#include "app/bot/Autoplay.h"
#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Advertising.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"

namespace {

// Plays level 5 to defeat twice and then follows the skip window to its two ends, a watched video
// or a refusal. A bot does the losing, while the fixture's own virtual player presses the buttons
// between. Everything advances through runUntil(), which steps engine and hands together at 60
// frames a second. The advertising outcome is scripted before the video button is pressed.
class Road : public ::testing::Test {
 protected:
  Road() : hands(engine) { scenes::registerGameScenes(engine); }

  template <class F>
  bool runUntil(F done, double seconds) {
    // The condition is tested before each frame, so one that already holds costs no time; the
    // check after the loop covers the last frame.
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      if (done()) return true;
      hands.beginFrame();
      engine.frame(1.0 / 60);
    }
    return done();
  }
  bool shown(const char* button) { return eng::UiSystem::findButton(engine.scene(), button) != nullptr; }
  // Presses a button as a player would and lets the press land.
  void press(const char* button) {
    ASSERT_TRUE(hands.clickButton(button)) << button << " is not on screen";
    // A condition that never holds turns runUntil() into a plain wait, here about six frames.
    runUntil([] { return false; }, 0.1);
  }
  // The bot lives only inside this call, so it no longer plays when the test goes on to press
  // buttons itself.
  void loseLevel() {
    auto bot = app::bot::makeAutoplay(engine, app::bot::Goal::Lose);
    ASSERT_TRUE(runUntil([&] { return bot->finished(); }, 300)) << "the level was never lost";
  }

  // Must stay declared before hands, which is constructed from it.
  eng::Engine engine;
  app::VirtualPlayer hands;
};

TEST_F(Road, SecondFailureOffersTheSkipAndAWatchedVideoSkipsTheLevel) {
  engine.prefs().setInt("Quest", 5);
  ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel));
  loseLevel();
  ASSERT_TRUE(shown("Restart")) << "the first failure shows the game-over panel";
  press("Restart");
  // The scene name alone would not do, since the level scene is already active when Restart is
  // pressed; the info box button shows that the new run's intro has ended.
  ASSERT_TRUE(
      runUntil([&] { return engine.scenes().activeName() == scenes::kLevel && shown("infoBoxOk"); }, 60));
  loseLevel();
  ASSERT_TRUE(shown("watchVideo")) << "the second failure offers the skip first";
  engine.service<eng::Advertising>().scriptOutcome(eng::AdOutcome::Finished);
  press("watchVideo");
  ASSERT_TRUE(runUntil([&] { return engine.scenes().activeName() == scenes::kLevelSelection; }, 30));
  EXPECT_EQ(engine.prefs().getInt("Quest"), 6);
  EXPECT_EQ(engine.prefs().getInt("TotalScore"), 0) << "a skip pays no coins";
}

TEST_F(Road, SkippedVideoKeepsTheLevelAndHomeGoesToTheMenu) {
  engine.prefs().setInt("Quest", 5);
  ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel));
  loseLevel();
  press("Restart");
  ASSERT_TRUE(
      runUntil([&] { return engine.scenes().activeName() == scenes::kLevel && shown("infoBoxOk"); }, 60));
  loseLevel();
  engine.service<eng::Advertising>().scriptOutcome(eng::AdOutcome::Skipped);
  press("watchVideo");
  // A fixed wait, because the test has to show that nothing happens in this time.
  runUntil([] { return false; }, 3);
  EXPECT_EQ(engine.scenes().activeName(), scenes::kLevel) << "no skip without the whole video";
  EXPECT_EQ(engine.prefs().getInt("Quest"), 5);
  // Refusing the skip leads to the game-over panel, where Home is found.
  press("SkipNo");
  ASSERT_TRUE(shown("Home"));
  press("Home");
  ASSERT_TRUE(runUntil([&] { return engine.scenes().activeName() == scenes::kMainMenu; }, 10));
  EXPECT_EQ(engine.prefs().getInt("Quest"), 5);
}

}  // namespace
