// [system] Level 21's formula quiz in the real level scene: the bot presses "Formula
// quiz" on the open lab table and answers through the bottle buttons, two right
// questions to win, half-right ones until the third to lose; the practical never
// starts beside it.
#include <gtest/gtest.h>

#include "activities/ChemistryLab.h"
#include "activities/ChemistryPracticle.h"
#include "app/bot/Autoplay.h"
#include "director/QuestManager.h"
#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"
#include "tests/support/BotGoalNames.h"

namespace {

using app::bot::Goal;

class FormulaQuizLevel : public ::testing::TestWithParam<Goal> {};

TEST_P(FormulaQuizLevel, TheBotPlaysTheQuizThroughItsButtonsToTheAskedEnd) {
  const Goal goal = GetParam();
  eng::Engine engine;
  engine.service<eng::UiSystem>();
  scenes::registerGameScenes(engine);
  engine.prefs().setInt("Quest", 21);
  ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel));
  auto bot = app::bot::makeAutoplay(engine, goal);
  bool panelSeen = false, done = false;
  for (int f = 0; f < 60 * 120 && !done; ++f) {
    engine.frame(1.0 / 60);
    auto* qm = engine.scene().findObjectOfType<game::QuestManager>();
    if (!qm) continue;
    auto* lab = qm->getComponent<game::ChemistryLab>();
    ASSERT_NE(lab, nullptr);
    if (lab->Panel && lab->Panel->activeInHierarchy()) panelSeen = true;
    if (qm->NotifyText) {
      EXPECT_NE(qm->NotifyText->text, "Welcome to the Chemistry Lab") << "the practical stays shut";
    }
    if (lab->finished()) {
      EXPECT_EQ(lab->CorrectQuestion, goal == Goal::Win ? 2 : 0);
      EXPECT_EQ(lab->QuestionNumber, goal == Goal::Win ? 3 : 4);
      done = true;
    }
  }
  EXPECT_TRUE(panelSeen);
  EXPECT_TRUE(done);
}

INSTANTIATE_TEST_SUITE_P(Lab, FormulaQuizLevel, ::testing::Values(Goal::Win, Goal::Lose),
                         [](const auto& info) { return app::bot::goalName(info.param); });

}  // namespace
