// [system][sports] The real level scene with the sports games: for each sports level
// the autoplay bot, seeing only the screen and using only the on-screen controls,
// plays it to the success box (next level stored) and to the game-over panel.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/bot/Autoplay.h"
#include "app/bot/SportsKick.h"
#include "app/bot/SportsRace.h"
#include "app/bot/SportsShoot.h"
#include "app/bot/SportsSwim.h"
#include "app/bot/SportsThrow.h"
#include "director/QuestManager.h"
#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/LevelScene.h"

namespace {

using app::bot::Goal;

// Plays each listed level twice, each time in a fresh engine: once with a bot set to win and once
// with one set to lose. play() makes the bot and loads the level, then runUntil() steps the engine
// until the stored level number or the visible panel shows the outcome.
class SportsLevels : public ::testing::TestWithParam<int> {
 protected:
  SportsLevels() {
    engine.service<eng::UiSystem>();
    scenes::registerGameScenes(engine);
  }

  void play(int level, Goal goal) {
    bot = app::bot::makeAutoplay(engine, goal);  // the game's bot, sports included
    // Stored before the load, since the same scene name is loaded for every level.
    engine.prefs().setInt("Quest", level);
    ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel));
  }
  bool visible(const std::string& name) {
    for (eng::GameObject* o : engine.scene().allObjects())
      if (o->name() == name && eng::UiSystem::isVisible(*o)) return true;
    return false;
  }
  // The limit is in game seconds, not real ones: 200 allows about 12000 frames of 1/60 s. The
  // condition is tested before each frame and once more after the last, so an outcome on the final
  // frame still counts.
  template <class F>
  bool runUntil(F done, double limit) {
    for (double t = 0; t < limit; t += 1.0 / 60) {
      if (done()) return true;
      engine.frame(1.0 / 60);
    }
    return done();
  }

  eng::Engine engine;
  // Declared after the engine, so it is destroyed before the engine it was made with.
  std::unique_ptr<app::bot::Autoplay> bot;
};

TEST_P(SportsLevels, BotWinsTheLevelAndTheNextIsStored) {
  const int level = GetParam();
  play(level, Goal::Win);
  // Winning level 9 must store 10, and the log line carries that same raised number: "Level
  // Success 10".
  ASSERT_TRUE(runUntil([&] { return engine.prefs().getInt("Quest") == level + 1; }, 200))
      << "level " << level << " not won";
  EXPECT_TRUE(engine.log().contains("Level Success " + std::to_string(level + 1)));
  EXPECT_FALSE(engine.log().contains("Gameover"));
}

TEST_P(SportsLevels, BotLosesTheLevelToTheGameOverPanel) {
  const int level = GetParam();
  play(level, Goal::Lose);
  ASSERT_TRUE(runUntil([&] { return visible("gameOver"); }, 200)) << "level " << level << " not lost";
  // A loss must leave the stored number alone, so the same level is played again.
  EXPECT_EQ(engine.prefs().getInt("Quest"), level);
  EXPECT_FALSE(engine.log().contains("Level Success"));
}

INSTANTIATE_TEST_SUITE_P(Sports, SportsLevels, ::testing::Values(9, 10, 11, 13, 14, 15, 22),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
