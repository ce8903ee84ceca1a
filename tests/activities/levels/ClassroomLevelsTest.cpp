// [system] Every classroom level in the real level scene, headless and in-process:
// the bot confirms the intro, touches the board or table, plays the lesson and, to
// win, presses next on the success box ("Quest" goes to the next level, +100 coins);
// to lose, the game-over panel comes up.
#include <gtest/gtest.h>

#include <memory>

#include "activities/MultipleChoice.h"
#include "app/bot/Autoplay.h"
#include "app/bot/ChemistryPicks.h"
#include "app/bot/ClassroomTouches.h"
#include "app/bot/GuessAnswers.h"
#include "app/bot/LevelPanels.h"
#include "app/bot/QuizAnswers.h"
#include "app/bot/RhythmPresses.h"
#include "director/QuestManager.h"
#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"
#include "scenes/level/LevelScene.h"
#include "scenes/level/activities/ClassroomActivities.h"
#include "tests/support/BotGoalNames.h"

namespace {

using app::bot::Goal;

class ClassroomLevels : public ::testing::TestWithParam<std::tuple<int, Goal>> {
 protected:
  ClassroomLevels() {
    engine.service<eng::UiSystem>();
    scenes::registerGameScenes(engine);
  }

  // The bot as the game builds it, with every strategy it knows.
  std::unique_ptr<app::bot::Autoplay> bot(Goal goal) { return app::bot::makeAutoplay(engine, goal); }

  bool gameOverShown() {
    eng::GameObject* o = engine.scene().find("gameOver");
    return o && eng::UiSystem::isVisible(*o);
  }

  eng::Engine engine;
};

TEST_P(ClassroomLevels, TheBotPlaysToTheAskedEnd) {
  const auto [level, goal] = GetParam();
  engine.prefs().setInt("Quest", level);
  engine.prefs().setInt("TotalScore", 500);
  ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel));
  auto player = bot(goal);
  bool done = false;
  for (int f = 0; f < 60 * 240 && !done; ++f) {
    engine.frame(1.0 / 60);
    done = goal == Goal::Win ? engine.prefs().getInt("Quest") == level + 1 : gameOverShown();
  }
  std::string shown;
  for (const auto& t : app::bot::BotView(engine).visibleTexts()) shown += "[" + t + "]";
  std::string tail;
  const auto& lines = engine.log().lines();
  for (size_t i = lines.size() > 12 ? lines.size() - 12 : 0; i < lines.size(); ++i) tail += lines[i] + " | ";
  EXPECT_TRUE(done) << "level " << level << "\nscreen: " << shown << "\nlog: " << tail;
  if (goal == Goal::Win) {
    EXPECT_EQ(engine.prefs().getInt("TotalScore"), 600);
  }
}

INSTANTIATE_TEST_SUITE_P(Classroom, ClassroomLevels,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 8, 16, 17, 18, 19, 21,
                                                              23, 24, 25, 26),
                                            ::testing::Values(Goal::Win, Goal::Lose)),
                         [](const auto& info) {
                           return "Level" + std::to_string(std::get<0>(info.param)) +
                                  app::bot::goalName(std::get<1>(info.param));
                         });

}  // namespace
