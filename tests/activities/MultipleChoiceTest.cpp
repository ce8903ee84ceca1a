// [quiz] The white-board quiz through its real panel: question limits, the draw,
// the 3 s reveal, winning and losing, and the hint rules.
#include <set>

#include "LessonFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/CaseNames.h"

namespace game::test {
namespace {

// In slot order: the index here is the one rightButton returns.
const char* const kOptions[] = {"SelectOptionA", "SelectOptionB", "SelectOptionC", "SelectOptionD"};

// Plays the quiz by waiting out its real delays. The waits are a little longer than the delays,
// 3.05 for the 3 second reveal and 2.05 for the 2 second pause, so that a frame's rounding can't
// leave a test just short.
class QuizTest : public LessonTest {
 protected:
  // The board is touched: the director fades, shows the panel and asks the first question.
  void startQuiz(int level) {
    load(level);
    qm->MultipleChoiceStart();
    seconds(1.1);
  }
  // Finds the right slot by comparing the answer's text with the four options; -1 means the
  // record's answer matches none of them.
  int rightButton() const {
    const auto& q = quiz->current();
    const std::string options[] = {q.OptionA, q.OptionB, q.OptionC, q.OptionD};
    for (int i = 0; i < 4; ++i)
      if (options[i] == q.Answer) return i;
    return -1;
  }
  // Waits out the reveal and answers; the record's answer decides right or wrong.
  void answer(bool right) {
    seconds(3.05);
    const int r = rightButton();
    // The wrong choice is the slot after the right one, wrapping round: with the answer in slot 3
    // it is slot 0.
    ASSERT_TRUE(click(kOptions[right ? r : (r + 1) % 4]));
  }
  void nextQuestion() { seconds(2.05); }
};

// The level draws from the ten questions 16 to 25 and asks eight, so the set of asked values can
// have eight members without a repeat. The limit of 9 is one more than the number asked, as the
// count of questions starts at 1.
TEST_F(QuizTest, LevelTwoAsksEightQuestionsThenFailsTwoSecondsAfterTheLast) {
  startQuiz(2);
  EXPECT_EQ(quiz->MaxTryNumber, 9);
  EXPECT_EQ(textOf("QuestionNo"), "Q\t1");
  EXPECT_EQ(textOf("Nonpictrydisplay"), "8");
  std::set<int> asked;
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE("question " + std::to_string(n));
    EXPECT_EQ(textOf("QuestionNo"), "Q\t" + std::to_string(n));
    asked.insert(quiz->value);
    EXPECT_GE(quiz->value, 16);
    EXPECT_LE(quiz->value, 25);
    answer(n == 1);  // one right answer of the five needed
    // The eighth answer closes the quiz, so there is neither a remaining count to read nor a
    // question to wait for.
    if (n == 8) break;
    EXPECT_EQ(textOf("Nonpictrydisplay"), std::to_string(8 - n));
    nextQuestion();
  }
  EXPECT_EQ(asked.size(), 8u) << "no question twice";
  EXPECT_FALSE(shown("MultipleChoicePanel")) << "the panel closes at once";
  EXPECT_TRUE(quiz->TeacherAnim1->getBool("Disa"));
  seconds(1.9);
  EXPECT_FALSE(lost());
  seconds(0.2);
  EXPECT_TRUE(lost());
  EXPECT_EQ(gameOvers(), 1);
  EXPECT_FALSE(won());
}

// One wrong answer and five right ones make six. NumberofQuestions starts at 1 and goes up with
// each answer, so it must stop at 7.
TEST_F(QuizTest, TheNeededRightAnswerWinsAtOnceWithoutAnotherQuestion) {
  startQuiz(2);  // five right needed
  answer(false);
  for (int n = 0; n < 5; ++n) {
    nextQuestion();
    answer(true);
  }
  EXPECT_TRUE(quiz->TeacherAnim1->getBool("Appl"));
  EXPECT_EQ(textOf("CorrectAnswerText"), "5");
  seconds(1.1);
  EXPECT_TRUE(won());
  EXPECT_FALSE(shown("MultipleChoicePanel"));
  seconds(3);
  EXPECT_EQ(quiz->NumberofQuestions, 7) << "no seventh question after the win";
  EXPECT_FALSE(lost());
}

// Uses that count as the witness: a press that is let through raises it, a press that is shut out
// leaves it alone. The checks at 2.9 and 3.1 seconds show that the second question has a full
// reveal of its own.
TEST_F(QuizTest, AnswersAreShutDuringTheRevealAndAfterAnAnswer) {
  startQuiz(5);
  seconds(1.2);
  EXPECT_EQ(textOf("SelectOptionA"), quiz->current().OptionA);
  EXPECT_EQ(textOf("SelectOptionD"), "") << "the fourth answer is not revealed yet";
  EXPECT_FALSE(interactable("SelectOptionA"));
  click("SelectOptionA");
  EXPECT_EQ(quiz->NumberofQuestions, 1) << "a press during the reveal does nothing";
  seconds(1.8);
  EXPECT_TRUE(interactable("SelectOptionA"));
  ASSERT_TRUE(click("SelectOptionB"));
  EXPECT_EQ(quiz->NumberofQuestions, 2);
  for (const char* b : kOptions) EXPECT_FALSE(interactable(b)) << b;
  click("SelectOptionC");
  EXPECT_EQ(quiz->NumberofQuestions, 2);
  nextQuestion();
  seconds(2.9);
  EXPECT_FALSE(interactable("SelectOptionA")) << "still revealing the next question";
  seconds(0.2);
  EXPECT_TRUE(interactable("SelectOptionA"));
}

// Thirteen draws must use up 1 to 13 exactly. The next one finds nothing left, logs it and starts
// over, still without giving 0.
TEST_F(QuizTest, TheDrawNeverRepeatsNeverAsksZeroAndStartsOverWhenTheSliceIsUsedUp) {
  load(5);
  std::set<int> drawn;
  for (int n = 0; n < 13; ++n) drawn.insert(quiz->GetRandom(0, 14));
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  EXPECT_NE(quiz->GetRandom(0, 14), 0);
  EXPECT_TRUE(engine->log().contains("MultipleChoice: every question of 0 to 13 was asked"));
  EXPECT_EQ(quiz->GetRandom(0, 1), -1) << "a slice of only 0 has nothing to ask";
}

// ---- hints ----

struct HintCase {
  // The shown count is one less than the stored counter, and the button needs a count above 0. For
  // "All" the five counters are added up: 5 x 1 - 1 = 4. With no subject there is nothing to
  // count, which gives -1.
  const char* name;
  int level;
  const char* subject;
  int counter;  // every subject's stored counter
  bool offered;
  const char* shownCount;
};
// GoogleTest finds this by its name and argument type and prints the case by name in its messages.
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

class HintOffer : public QuizTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintOffer, FollowsTheLevelAndTheStoredCounter) {
  const HintCase& c = GetParam();
  // Stored before the load, because setting the level up already reads a counter; the unknown
  // subject case keeps the count from that.
  for (const char* key : {"GeranelKnowledge", "Gramer", "computer", "Math", "Physics"})
    engine->prefs().setInt(key, c.counter);
  load(c.level);
  // Whatever the level table set, set the lesson up as the case says.
  quiz->checkingnumberofhint(c.subject);
  quiz->hintoff();
  EXPECT_EQ(quiz->hintbtn->activeSelf(), c.offered);
  EXPECT_EQ(quiz->hintbtn->getComponentInChildren<eng::Text>(true)->text, c.shownCount);
}

INSTANTIATE_TEST_SUITE_P(
    QuizTest, HintOffer,
    ::testing::Values(HintCase{"SubjectWithHints", 16, "Math", 3, true, "2"},
                      HintCase{"CounterOfOneShowsZeroAndNoButton", 16, "Math", 1, false, "0"},
                      HintCase{"AllCountsEverySubject", 26, "All", 1, true, "4"},
                      HintCase{"LevelZeroNeverOffers", 0, "General", 9, false, "8"},
                      HintCase{"LevelFourNeverOffers", 4, "Physics", 9, false, "8"},
                      HintCase{"LevelTwoHasNoSubject", 2, "", 9, false, "-1"},
                      HintCase{"UnknownSubjectKeepsTheCount", 7, "History", 9, true, "8"}),
    [](const auto& info) { return std::string(info.param.name); });

// The stored counter goes 3, 2, 1 and the button's number is one lower, so the button goes while
// the counter is still 1. The second click on the same question must change nothing.
TEST_F(QuizTest, ASingleSubjectCounterOfThreeGivesTwoHintsOnePerQuestion) {
  engine->prefs().setInt("Math", 3);
  startQuiz(16);
  ASSERT_TRUE(shown("hntsetting"));
  seconds(3.05);
  ASSERT_TRUE(click("hntsetting"));
  EXPECT_EQ(engine->prefs().getInt("Math"), 2);
  EXPECT_EQ(textOf("hntsetting"), "1");
  click("hntsetting");
  EXPECT_EQ(engine->prefs().getInt("Math"), 2) << "one hint per question";
  ASSERT_TRUE(click(kOptions[rightButton()]));
  nextQuestion();
  seconds(3.05);
  ASSERT_TRUE(click("hntsetting"));
  EXPECT_EQ(engine->prefs().getInt("Math"), 1);
  EXPECT_FALSE(shown("hntsetting")) << "no hints left";
}

// Each of the four questions takes one hint from the next subject in line. Checking that the
// following subject still holds 1 shows that just one counter was charged.
TEST_F(QuizTest, TheAllLessonSpendsTheSubjectsInOrderOnePerQuestion) {
  for (const char* key : {"GeranelKnowledge", "Gramer", "computer", "Math", "Physics"})
    engine->prefs().setInt(key, 1);
  startQuiz(26);
  const char* order[] = {"GeranelKnowledge", "Gramer", "computer", "Math"};
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(order[n]);
    seconds(3.05);
    ASSERT_TRUE(click("hntsetting"));
    EXPECT_EQ(engine->prefs().getInt(order[n]), 0);
    if (n < 3) {
      EXPECT_EQ(engine->prefs().getInt(order[n + 1]), 1);
    }
    ASSERT_TRUE(click(kOptions[rightButton()]));
    nextQuestion();
  }
  EXPECT_EQ(engine->prefs().getInt("Physics"), 1);
  EXPECT_FALSE(shown("hntsetting")) << "the sum is down to 1";
}

// The slots count from 1, unlike the index into kOptions. The printed form also names the test
// case.
struct HideCase {
  int rightSlot;  // 1..4
  int hidden[2];
  friend std::ostream& operator<<(std::ostream& os, const HideCase& c) {
    return os << "right answer in slot " << c.rightSlot;
  }
};

class HintHides : public QuizTest, public ::testing::WithParamInterface<HideCase> {};

TEST_P(HintHides, TwoWrongAnswersForEachPlaceOfTheRightOne) {
  engine->prefs().setInt("Physics", 5);
  load(18);
  const std::string opts[] = {"w", "x", "y", "z"};
  MultipleChoice::Questions q{
      "Q", "Which?", opts[0], opts[1], opts[2], opts[3], opts[GetParam().rightSlot - 1]};
  // All the records are replaced by the same question, so whichever one is drawn has its answer in
  // the wanted slot.
  quiz->choice.assign(82, q);
  // The panel is opened by hand because the records must be swapped after the load and before the
  // first question is asked.
  qm->canvas->setEnabled(true);
  qm->MultipleChoicePanel->setActive(true);
  quiz->Question();
  seconds(3.05);
  ASSERT_TRUE(click("hntsetting"));
  for (int slot = 1; slot <= 4; ++slot) {
    const bool gone = slot == GetParam().hidden[0] || slot == GetParam().hidden[1];
    EXPECT_EQ(shown(kOptions[slot - 1]), !gone) << "slot " << slot;
  }
  // The hint takes away either slots 2 and 3 or slots 1 and 4, so one of A and B is still there; B
  // is tried if A is gone.
  ASSERT_TRUE(click("SelectOptionA") || click("SelectOptionB"));
  nextQuestion();
  for (const char* b : kOptions) EXPECT_TRUE(shown(b)) << "the next question shows every answer again";
}

INSTANTIATE_TEST_SUITE_P(QuizTest, HintHides,
                         ::testing::Values(HideCase{1, {2, 3}}, HideCase{2, {1, 4}}, HideCase{3, {1, 4}},
                                           HideCase{4, {2, 3}}),
                         qtest::ByPrinted{});

// The hint is asked for at the start of the reveal. It costs one, 5 to 4, and once the reveal is
// over all four answers must still be there.
TEST_F(QuizTest, AHintBeforeTheRightAnswerIsRevealedHidesNothingButIsSpent) {
  engine->prefs().setInt("Physics", 5);
  startQuiz(18);
  ASSERT_TRUE(click("hntsetting"));  // nothing revealed yet
  EXPECT_EQ(engine->prefs().getInt("Physics"), 4);
  seconds(3.05);
  for (const char* b : kOptions) EXPECT_TRUE(shown(b)) << b;
}

}  // namespace
}  // namespace game::test
