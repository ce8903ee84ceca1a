// [guess] The picture quiz through its real panel: level 19's four bird questions,
// level 0's early win, the tries display and the never-asked index 0.
#include <set>

#include "LessonFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"

namespace game::test {
namespace {

// In the order of the options array in answer, so one index serves both.
const char* const kOptions[] = {"SelectOptionAAnimalGuessPanel", "SelectOptionBAnimalGuessPanel",
                                "SelectOptionCAnimalGuessPanel", "SelectOptionDAnimalGuessPanel"};

class GuessTest : public LessonTest {
 protected:
  // The extra 0.1 s steps past a whole second, so a timer ending there has fired before the test
  // looks.
  void startGuess(int level) {
    load(level);
    qm->AnimalGuessStart();
    seconds(1.1);
  }
  // Waits for the answer buttons, then finds the right option by its text. A wrong answer takes
  // the next button round: if D is right, r is 3 and (3 + 1) % 4 gives 0, button A.
  void answer(bool right) {
    seconds(3.05);
    const auto& q = guess->current();
    const std::string options[] = {q.OptionA, q.OptionB, q.OptionC, q.OptionD};
    int r = 0;
    while (r < 3 && options[r] != q.Answer) ++r;
    ASSERT_TRUE(click(kOptions[right ? r : (r + 1) % 4]));
  }
};

TEST_F(GuessTest, LevelNineteenAsksEachBirdOnceAndLosesOnlyAfterTheFourthAnswer) {
  startGuess(19);
  EXPECT_EQ(textOf("trydisplay"), "4");
  std::set<int> asked;
  const bool right[] = {false, false, true, true};  // the win is out of reach after two wrong
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE("question " + std::to_string(n + 1));
    // Recorded before answering, because the value changes with the next question.
    asked.insert(guess->value);
    EXPECT_EQ(object("QuesAnimal")->getComponent<eng::Image>()->sprite, guess->current().AnimalImage);
    EXPECT_FALSE(guess->current().AnimalImage.empty());
    answer(right[n]);
    EXPECT_FALSE(lost());
    // No wait after the fourth answer, so the checks below see the panel already closed while the
    // loss is still pending.
    if (n < 3) seconds(2.05);
  }
  EXPECT_EQ(asked, (std::set<int>{15, 16, 17, 18}));
  EXPECT_FALSE(shown("AnimalGuessPanel"));
  seconds(2.1);
  EXPECT_TRUE(lost());
  EXPECT_FALSE(won());
  EXPECT_TRUE(guess->TeacherAnim1->getBool("Disa"));
}

TEST_F(GuessTest, TheThirdRightAnswerOfLevelZeroWinsOnTheThirdQuestion) {
  startGuess(0);
  EXPECT_EQ(textOf("trydisplay"), "5");
  for (int n = 0; n < 3; ++n) {
    answer(true);
    if (n < 2) seconds(2.05);
  }
  seconds(1.1);
  EXPECT_TRUE(won());
  // Longer than the 2.05 s pause between questions, so a fourth question would have had time to
  // appear.
  seconds(4);
  EXPECT_EQ(guess->NumberofQuestions, 4) << "no fourth question";
  EXPECT_FALSE(lost());
}

TEST_F(GuessTest, LevelTwentyFiveCountsItsTriesDownFromEight) {
  startGuess(25);
  EXPECT_EQ(textOf("trydisplay"), "8");
  // One wrong and one right answer follow, and each takes a try: 8, 7, 6.
  answer(false);
  EXPECT_EQ(textOf("trydisplay"), "7");
  seconds(2.05);
  answer(true);
  EXPECT_EQ(textOf("trydisplay"), "6");
}

TEST_F(GuessTest, LevelTwentyFourNeverAsksIndexZero) {
  startGuess(24);
  std::set<int> asked;
  for (int n = 0; n < 8 && !lost() && !won(); ++n) {
    asked.insert(guess->value);
    answer(n % 2 == 0);
    seconds(2.05);
  }
  EXPECT_EQ(asked.count(0), 0u);
  // Eight distinct values in at most eight rounds also prove that no question was repeated and
  // that the game did not end early.
  EXPECT_EQ(asked.size(), 8u);
}

}  // namespace
}  // namespace game::test
