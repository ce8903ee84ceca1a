// [quiz][guess] The answer round both quizzes share, played through each one's real
// panel: a right answer, a wrong answer, the last allowed question and the winning
// answer, each with the quiz's own sound volume and panel.
#include <array>
#include <string>

#include "LessonFixture.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/CaseNames.h"

namespace game::test {
namespace {

struct Lesson {
  const char* name;
  bool board;          // MultipleChoice (true) or AnimalGuess
  int level;           // the lesson's level: its question limit and right answers needed
  int questions;       // questions the level allows
  int needed;          // right answers that win
  float volume;        // the answer sounds' volume
  const char* panel;   // the director's panel the round closes
  const char* suffix;  // the answer buttons' suffix on that panel
};

const Lesson kLessons[] = {
    {"board quiz", true, 18, 4, 3, 0.5f, "MultipleChoicePanel", ""},
    {"picture quiz", false, 19, 4, 3, 0.4f, "AnimalGuessPanel", "AnimalGuessPanel"},
};

void PrintTo(const Lesson& l, std::ostream* os) { *os << l.name; }

class QuizRoundTest : public LessonTest, public ::testing::WithParamInterface<Lesson> {
 protected:
  const Lesson& lesson() const { return GetParam(); }

  void begin() {
    load(lesson().level);
    if (lesson().board)
      qm->MultipleChoiceStart();
    else
      qm->AnimalGuessStart();
    seconds(1.1);  // the fade, then the first question
  }
  // What the round keeps on the quiz, read the same way from either.
  int right() const { return lesson().board ? quiz->CorrectAnswer : guess->CorrectAnswer; }
  int asked() const { return lesson().board ? quiz->NumberofQuestions : guess->NumberofQuestions; }
  std::string label() const {
    const auto& l = lesson().board ? quiz->QuestionNo : guess->QuestionNo;
    return l ? l->text : "<no label>";
  }
  eng::GameObject* markOf(int button) const {
    return (lesson().board ? quiz->CheckImage : guess->CheckImage)[size_t(button)].get();
  }
  std::array<std::string, 5> record() const {
    if (lesson().board) {
      const auto& q = quiz->current();
      return {q.OptionA, q.OptionB, q.OptionC, q.OptionD, q.Answer};
    }
    const auto& q = guess->current();
    return {q.OptionA, q.OptionB, q.OptionC, q.OptionD, q.Answer};
  }
  int rightButton() const {
    const auto r = record();
    for (int i = 0; i < 4; ++i)
      if (r[size_t(i)] == r[4]) return i;
    return -1;
  }
  // Waits out the reveal and presses a right or a wrong answer; the button pressed.
  int answer(bool rightOne) {
    seconds(3.05);
    const int r = rightButton();
    const int b = rightOne ? r : (r + 1) % 4;
    static const char* const kLetters[] = {"A", "B", "C", "D"};
    EXPECT_TRUE(click(std::string("SelectOption") + kLetters[b] + lesson().suffix));
    return b;
  }
  std::string markPicture(int button) const {
    eng::GameObject* m = markOf(button);
    auto* image = m ? m->getComponent<eng::Image>() : nullptr;
    return image && m->activeSelf() ? image->sprite : "<hidden>";
  }
  const eng::AudioPlay* lastSound() const { return engine->service<eng::Audio>().lastPlay(); }
};

TEST_P(QuizRoundTest, ARightAnswerCountsIsMarkedAndTheNextQuestionFollowsTwoSecondsLater) {
  begin();
  ASSERT_EQ(label(), "Q\t1");
  const int b = answer(true);
  EXPECT_EQ(right(), 1);
  EXPECT_EQ(asked(), 2);
  EXPECT_EQ(markPicture(b), "Correct");
  ASSERT_NE(lastSound(), nullptr);
  EXPECT_NEAR(lastSound()->volume, lesson().volume, 1e-4);
  seconds(1.9);
  EXPECT_EQ(label(), "Q\t1") << "the mark stays up for 2 s";
  seconds(0.2);
  EXPECT_EQ(label(), "Q\t2");
  EXPECT_EQ(markPicture(b), "<hidden>");
  EXPECT_TRUE(shown(lesson().panel));
}

TEST_P(QuizRoundTest, AWrongAnswerIsMarkedWithoutCounting) {
  begin();
  const int b = answer(false);
  EXPECT_EQ(right(), 0);
  EXPECT_EQ(asked(), 2);
  EXPECT_EQ(markPicture(b), "Wrong");
  ASSERT_NE(lastSound(), nullptr);
  EXPECT_NEAR(lastSound()->volume, lesson().volume, 1e-4);
  seconds(2.1);
  EXPECT_EQ(label(), "Q\t2");
}

TEST_P(QuizRoundTest, TheLastAllowedQuestionClosesThePanelAndFailsTwoSecondsLater) {
  begin();
  for (int n = 1; n <= lesson().questions; ++n) {
    answer(false);
    if (n < lesson().questions) seconds(2.05);
  }
  EXPECT_FALSE(shown(lesson().panel)) << "the panel closes at once";
  seconds(1.9);
  EXPECT_FALSE(lost());
  seconds(0.2);
  EXPECT_TRUE(lost());
  EXPECT_EQ(gameOvers(), 1);
  EXPECT_FALSE(won());
  seconds(3);
  EXPECT_EQ(label(), "Q\t" + std::to_string(lesson().questions)) << "no question after the last";
}

TEST_P(QuizRoundTest, TheNeededRightAnswerWinsOneSecondLaterWithoutAnotherQuestion) {
  begin();
  for (int n = 1; n <= lesson().needed; ++n) {
    answer(true);
    if (n < lesson().needed) seconds(2.05);
  }
  EXPECT_EQ(right(), lesson().needed);
  seconds(0.9);
  EXPECT_FALSE(won());
  seconds(0.2);
  EXPECT_TRUE(won());
  EXPECT_FALSE(shown(lesson().panel));
  EXPECT_FALSE(lost());
  seconds(3);
  EXPECT_EQ(label(), "Q\t" + std::to_string(lesson().needed)) << "no question after the win";
}

INSTANTIATE_TEST_SUITE_P(BothQuizzes, QuizRoundTest, ::testing::ValuesIn(kLessons), qtest::ByName{});

}  // namespace
}  // namespace game::test
