// [bot] The lesson strategies play each lesson in the small classroom, seeing only
// the screen and acting through the player's hands, to a win or to a loss.
#include <memory>
#include <vector>

#include "LessonFixture.h"
#include "app/VirtualPlayer.h"
#include "app/bot/ChemistryPicks.h"
#include "app/bot/ClassroomTouches.h"
#include "app/bot/GuessAnswers.h"
#include "app/bot/QuizAnswers.h"
#include "app/bot/RhythmPresses.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/BotGoalNames.h"

namespace game::test {
namespace {

using app::bot::Goal;

class BotTest : public LessonTest {
 protected:
  // Runs the strategies as the autoplay bot does (one action, then a pause) until the
  // level is won or lost, at most `limit` seconds.
  void play(Goal goal, double limit) {
    app::VirtualPlayer hands(*engine);
    app::bot::BotView view(*engine);
    std::vector<std::unique_ptr<app::bot::BotStrategy>> bots;
    bots.push_back(std::make_unique<app::bot::ClassroomTouches>(*engine));
    bots.push_back(std::make_unique<app::bot::QuizAnswers>(*engine));
    bots.push_back(std::make_unique<app::bot::GuessAnswers>(*engine));
    bots.push_back(std::make_unique<app::bot::RhythmPresses>(*engine));
    bots.push_back(std::make_unique<app::bot::ChemistryPicks>());
    double next = 0;
    for (double t = 0; t < limit && !won() && !lost(); t += 1.0 / 60) {
      hands.beginFrame();
      if (view.now() >= next)
        for (auto& b : bots)
          if (b->act(view, hands, goal)) {
            next = view.now() + 0.4;
            break;
          }
      engine->frame(1.0 / 60);
    }
  }
};

struct BotCase {
  const char* name;
  int level;
  Goal goal;
};
void PrintTo(const BotCase& c, std::ostream* os) { *os << c.name; }

class Lessons : public BotTest, public ::testing::WithParamInterface<BotCase> {};

TEST_P(Lessons, AreWonOrLostAsAsked) {
  const BotCase& c = GetParam();
  load(c.level);
  // The lesson's dialog would now open the board, or start the first turn.
  if (c.level == 8 || c.level == 6 || c.level == 17) {
    qm->ControlsOn();
    rhythm->PlayExercise();
  } else {
    engine->scene().create("WhiteBoardPoint");
    qm->WhiteBoard->setTag(c.level == 25 || c.level == 19 ? "AnimalGuess" : "MultipleChoice");
  }
  play(c.goal, 120);
  EXPECT_EQ(won(), c.goal == Goal::Win);
  EXPECT_EQ(lost(), c.goal == Goal::Lose);
}

INSTANTIATE_TEST_SUITE_P(
    BotTest, Lessons,
    ::testing::Values(BotCase{"QuizWin", 2, Goal::Win}, BotCase{"QuizLose", 26, Goal::Lose},
                      BotCase{"GuessWin", 19, Goal::Win}, BotCase{"GuessLose", 25, Goal::Lose},
                      BotCase{"RhythmWin", 8, Goal::Win}, BotCase{"RhythmLose", 17, Goal::Lose}),
    [](const auto& info) { return std::string(info.param.name); });

class Practical : public BotTest, public ::testing::WithParamInterface<Goal> {};

TEST_P(Practical, IsWonOrLostAsAsked) {
  load(4);
  // The pupil's view of the lab table.
  qm->MainCam->transform().setPosition({20, 2.6f, -1.5f});
  qm->MainCam->transform().lookAt({20, 1, 2});
  engine->scene().create("TablePoint");
  qm->Table->setTag("Table");
  play(GetParam(), 60);
  EXPECT_EQ(router->a, 1) << "the table was touched";
  EXPECT_EQ(chem->i, GetParam() == Goal::Win ? 2 : 0) << qm->NotifyText->text;
  EXPECT_EQ(won(), GetParam() == Goal::Win);
  EXPECT_EQ(lost(), GetParam() == Goal::Lose);
}

INSTANTIATE_TEST_SUITE_P(BotTest, Practical, ::testing::Values(Goal::Win, Goal::Lose),
                         [](const auto& info) { return std::string(app::bot::goalName(info.param)); });

}  // namespace
}  // namespace game::test
