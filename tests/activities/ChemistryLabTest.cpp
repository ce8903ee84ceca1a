// [lab] The formula quiz: two picks a question through the bottle buttons, success
// once enough questions are right, game over when the questions run out, the slice
// of the formula table drawn from, picks closed while a pick pours and while the
// next question is on its way, the start button on the open lab table, and the
// formula table's errors.
#include "LessonFixture.h"
#include "activities/ChemistryLab.h"
#include "engine/core/GameObject.h"

namespace game::test {
namespace {

class LabQuizTest : public LessonTest {
 protected:
  void SetUp() override {
    load(21);
    qm->ControlsOn();  // as the play start does after the intro
    lab = qm->getComponent<ChemistryLab>();
    ASSERT_NE(lab, nullptr);
    ASSERT_GE(lab->Formula.size(), 3u);
  }
  const ChemistryLab::Formulas& current() { return lab->Formula[size_t(lab->value)]; }
  std::string right(int k) { return (k == 0 ? current().CorrectElemt1 : current().CorrectElemt2)->name(); }
  std::string wrong() {
    for (int i = 0; i < 4; ++i)
      if (std::string n = lab->offeredName(i); n != right(0) && n != right(1)) return n;
    return "";
  }
  // Presses the bottle button that offers `name`, as a player does.
  bool pick(const std::string& name) {
    for (int i = 0; i < 4; ++i)
      if (lab->offeredName(i) == name) return click("Checkanswer" + std::to_string(i + 1));
    return false;
  }
  // One question: two picks 2 s apart, then the 5 s to the next question.
  void answer(bool rightly) {
    ASSERT_TRUE(pick(right(0)));
    seconds(2.1);
    ASSERT_TRUE(pick(rightly ? right(1) : wrong()));
    seconds(2.1);
  }
  ChemistryLab* lab = nullptr;
};

TEST_F(LabQuizTest, TwoRightQuestionsEndTheLabInSuccessAndTheThirdIsNeverShown) {
  lab->NewFormula();
  EXPECT_TRUE(shown("FormulaPanel"));
  EXPECT_EQ(textOf("FormulaQuestion"), current().Ques);
  for (int slot = 0; slot < 4; ++slot) EXPECT_TRUE(lab->offeredName(slot) != "") << slot;
  EXPECT_EQ(textOf("Checkanswer1"), lab->offeredName(0)) << "a bottle button shows its bottle's name";
  EXPECT_TRUE(current().Elemt1->activeSelf()) << "the offered bottles stand on the bench";
  answer(true);
  EXPECT_EQ(lab->CorrectQuestion, 1);
  seconds(5.1);
  EXPECT_EQ(lab->QuestionNumber, 2);
  EXPECT_TRUE(shown("FormulaPanel"));
  answer(true);
  EXPECT_FALSE(won()) << "the success waits for the pause";
  seconds(5.1);
  EXPECT_TRUE(won());
  EXPECT_FALSE(lost());
  EXPECT_FALSE(shown("FormulaPanel"));
  EXPECT_EQ(lab->QuestionNumber, 3);
  seconds(10);
  EXPECT_FALSE(shown("FormulaPanel")) << "no third question";
}

TEST_F(LabQuizTest, TwoHalfRightQuestionsOfThreeEndInGameOverAfterTheThird) {
  lab->NewFormula();
  answer(false);
  EXPECT_EQ(lab->CorrectElemCount, 1);
  seconds(5.1);
  answer(true);
  seconds(5.1);
  EXPECT_FALSE(lost());
  answer(false);
  EXPECT_FALSE(lost());
  seconds(5.1);
  EXPECT_EQ(lab->CorrectQuestion, 1);
  EXPECT_TRUE(lost());
  EXPECT_FALSE(won());
  EXPECT_FALSE(shown("FormulaPanel"));
}

TEST_F(LabQuizTest, WithBothRangesZeroEveryQuestionUsesFormulaZero) {
  lab->MinRange = lab->MaxRange = 0;
  lab->NewFormula();
  for (int q = 0; q < 3 && !lost(); ++q) {
    EXPECT_EQ(lab->value, 0) << "question " << q + 1;
    EXPECT_EQ(textOf("FormulaQuestion"), lab->Formula[0].Ques);
    answer(false);
    seconds(5.1);
  }
  EXPECT_TRUE(lost());
}

TEST_F(LabQuizTest, PicksWaitForThePourAndAreClosedUntilTheNextQuestion) {
  lab->NewFormula();
  const std::string first = right(0), second = right(1);
  ASSERT_TRUE(pick(first));
  EXPECT_FALSE(pick(second) && lab->Element > 0) << "no pick while the first pours";
  EXPECT_FALSE(current().Elemt1->compareTag("Element")) << "bottles are untagged while pouring";
  seconds(2.1);
  EXPECT_EQ(lab->Element, 1);
  EXPECT_FALSE(pick(first)) << "a poured bottle's button is gone";
  ASSERT_TRUE(pick(second));
  seconds(2.1);
  EXPECT_EQ(lab->CorrectQuestion, 1);
  // The question is judged: the buttons go until the next question, late presses count nothing.
  EXPECT_FALSE(shown("Checkanswer1"));
  lab->Checkanswer(first);
  lab->Checkanswer(second);
  seconds(4.5);
  EXPECT_EQ(lab->CorrectQuestion, 1);
  EXPECT_EQ(lab->Element, 2);
}

TEST_F(LabQuizTest, TheStartButtonShowsOnTheOpenLabTableOfItsLevelAndClosesTheTable) {
  frames(2);
  EXPECT_FALSE(shown("NewFormula")) << "the table is not open yet";
  qm->Table->setTag("Table");
  frames(2);
  ASSERT_TRUE(shown("NewFormula"));
  ASSERT_TRUE(click("NewFormula"));
  frames(2);
  EXPECT_TRUE(shown("FormulaPanel"));
  EXPECT_FALSE(shown("NewFormula"));
  EXPECT_FALSE(qm->Table->compareTag("Table")) << "the practical cannot start beside the quiz";
}

TEST_F(LabQuizTest, TheStartButtonStaysAwayFromTheOtherLabLevel) {
  load(4);
  qm->ControlsOn();
  qm->Table->setTag("Table");
  frames(3);
  EXPECT_FALSE(shown("NewFormula"));
}

TEST(LabTableTest, TheFormulaTableNamesWhatIsWrong) {
  const std::string bottles = R"("bottles": [{"name": "H"}, {"name": "O"}, {"name": "C"}, {"name": "N"}])";
  struct Case {
    std::string json, says;
  };
  const Case cases[] = {
      {"[]", "not a JSON object"},
      {R"({"formulas": []})", "\"bottles\""},
      {"{" + bottles + "}", "\"formulas\""},
      {"{" + bottles + R"(, "formulas": [{"offered": ["H","O","C","N"], "elements": ["H","O"]}]})",
       "\"question\""},
      {"{" + bottles +
           R"(, "formulas": [{"question": "q", "offered": ["H","O","C"], "elements": ["H","O"]}]})",
       "four"},
      {"{" + bottles +
           R"(, "formulas": [{"question": "q", "offered": ["H","O","C","X"], "elements": ["H","O"]}]})",
       "offered bottle 3"},
      {"{" + bottles +
           R"(, "formulas": [{"question": "q", "offered": ["H","O","C","N"], "elements": ["H","S"]}]})",
       "element 1"},
      {"{" + bottles +
           R"(, "formulas": [{"question": "q", "offered": ["H","O","C","N"], "elements": ["H","H"]}]})",
       "differ"},
      {R"({"bottles": [{"name": "H"}, {"name": "H"}], "formulas": [{}]})", "twice"},
  };
  for (const Case& c : cases) {
    auto t = ChemistryLab::parseTable(c.json, "formulas.json");
    EXPECT_NE(t.error.find(c.says), std::string::npos) << c.json << " -> " << t.error;
    EXPECT_EQ(t.error.rfind("formulas.json", 0), 0u);
  }
}

}  // namespace
}  // namespace game::test
