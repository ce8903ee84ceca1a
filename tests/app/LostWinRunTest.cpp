// [app] A winning bot that loses a level after all stops at the game-over panel
// instead of playing on until the run gives up on it.
#include <gtest/gtest.h>

#include <memory>

#include "app/bot/Autoplay.h"
#include "app/bot/ClassroomTouches.h"
#include "app/bot/LevelPanels.h"
#include "app/bot/QuizAnswers.h"
#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"

namespace {

using app::bot::BotStrategy;
using app::bot::Goal;

// Plays its part against the bot's goal: a winning bot that answers wrong.
class Wrong : public BotStrategy {
 public:
  explicit Wrong(std::unique_ptr<BotStrategy> inner) : inner_(std::move(inner)) {}
  bool act(const app::bot::BotView& view, app::VirtualPlayer& hands, Goal goal) override {
    return inner_->act(view, hands, goal == Goal::Win ? Goal::Lose : Goal::Win);
  }

 private:
  std::unique_ptr<BotStrategy> inner_;
};

}  // namespace

TEST(LostWinRun, EndsAtTheGameOverPanel) {
  eng::Engine engine;
  scenes::registerGameScenes(engine);
  engine.prefs().setInt("Quest", 5);  // a quiz lesson: wrong answers lose it
  ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel));
  app::bot::Autoplay bot(engine, Goal::Win);
  bot.add(std::make_unique<app::bot::LevelPanels>());
  bot.add(std::make_unique<app::bot::ClassroomTouches>(engine));
  bot.add(std::make_unique<Wrong>(std::make_unique<app::bot::QuizAnswers>(engine)));
  constexpr double kLimit = 300;  // game seconds; the run's own safety stop is far later
  while (!bot.finished() && engine.time().unscaledTime() < kLimit) engine.frame(1.0 / 60);
  ASSERT_TRUE(bot.finished()) << "still playing after " << kLimit << " s";
  EXPECT_TRUE(bot.lost());
  EXPECT_NE(eng::UiSystem::findButton(engine.scene(), "Restart"), nullptr) << "the game-over panel is up";
}
