// [system][vehicles] The real level scene with the bicycle levels: the autoplay bot,
// seeing only the screen and using only the on-screen bike controls, rides the road
// to the finish (the ride-out of level 12, the race goal of level 20) for the success
// box, and leaves the bike standing for the game-over panel (the clock of level 12,
// the computer rider arriving first in level 20).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/bot/Autoplay.h"
#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"

namespace {

using app::bot::Goal;

class RideLevels : public ::testing::TestWithParam<int> {
 protected:
  RideLevels() {
    engine.service<eng::UiSystem>();
    scenes::registerGameScenes(engine);
  }

  void play(int level, Goal goal) {
    bot = app::bot::makeAutoplay(engine, goal);
    engine.prefs().setInt("Quest", level);
    ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel));
  }
  bool visible(const std::string& name) {
    for (eng::GameObject* o : engine.scene().allObjects())
      if (o->name() == name && eng::UiSystem::isVisible(*o)) return true;
    return false;
  }
  template <class F>
  bool runUntil(F done, double limit) {
    for (double t = 0; t < limit; t += 1.0 / 60) {
      if (done()) return true;
      engine.frame(1.0 / 60);
    }
    return done();
  }

  eng::Engine engine;
  std::unique_ptr<app::bot::Autoplay> bot;
};

TEST_P(RideLevels, BotRidesToTheFinishAndTheNextLevelIsStored) {
  const int level = GetParam();
  play(level, Goal::Win);
  ASSERT_TRUE(runUntil([&] { return engine.prefs().getInt("Quest") == level + 1; }, 150))
      << "level " << level << " not won";
  EXPECT_TRUE(engine.log().contains("Level Success " + std::to_string(level + 1)));
  EXPECT_FALSE(engine.log().contains("Gameover"));
}

TEST_P(RideLevels, BotLeavesTheBikeStandingAndLoses) {
  const int level = GetParam();
  play(level, Goal::Lose);
  ASSERT_TRUE(runUntil([&] { return visible("gameOver"); }, 150)) << "level " << level << " not lost";
  EXPECT_EQ(engine.prefs().getInt("Quest"), level);
  EXPECT_TRUE(engine.log().contains("Level Failed " + std::to_string(level + 1)));
  EXPECT_FALSE(engine.log().contains("Level Success"));
}

INSTANTIATE_TEST_SUITE_P(Bicycles, RideLevels, ::testing::Values(12, 20),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
