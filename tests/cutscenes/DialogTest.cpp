// [cutscenes] The teachers' dialogs: lines, bubbles, and how each lesson is handed over.
#include "LevelFixture.h"

using namespace cutscenes_test;

namespace {

constexpr const char* kBoard = "Touch the White Board to Start the Quiz";

// Starts each test in the state the intro leaves: controls off and pausechecking on. A test calls
// start() and then at() with rising times, all counted in seconds from that start.
class Dialogs : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    qm->pausechecking = true;
    qm->ControlsOff();  // as the intro left them
    engine.frame(kDt);
  }
  bool canvasOn() const { return qm->canvas->enabled(); }
  bool bubble(int teacher) const { return shown("TeacherLevel" + std::to_string(teacher) + "Canvas"); }
  bool pupilBubble() const { return named("HeroCanvas")->activeSelf(); }
  double t0 = 0;
  // The level is set before the dialog begins because it can change the words: Level4Second
  // welcomes to the Math Class on level 2 and to the cs Class on level 7. The ASSERT leaves only
  // this helper on failure, not the test that called it.
  void start(const std::string& dialog, int level) {
    qm->questId = level;
    t0 = now();
    ASSERT_TRUE(cut->dialog(dialog)) << dialog;
  }
  void at(double t) { runUntil(t0 + t); }
};

// What one quiz dialog must show on one level. boardTag is the tag the board has from 6 s on, and
// controlsOn tells whether the controls are back at 8 s.
struct QuizCase {
  const char* dialog;
  int level;
  int teacher;  // whose bubble shows the teacher's lines
  const char* welcome;
  const char* reply;
  const char* boardTag;
  bool controlsOn;
};

// GoogleTest finds this by its name and uses it to print the case in failure messages.
void PrintTo(const QuizCase& c, std::ostream* os) { *os << c.dialog << " on level " << c.level; }

// Several rows repeat a dialog on other levels, where the welcome, and for Level6Second the board
// tag too, may change. Rows with an AnimalGuess board leave the controls off; Level17Second does
// so with a MultipleChoice board.
const QuizCase kQuizzes[] = {
    {"Level1Second", 5, 1, "Welcome to the General Knowledge Class", "Ok Madam", "MultipleChoice", true},
    {"Level2Second", 1, 2, "Welcome to the Animal Knowledge Class", "Ok Madam", "AnimalGuess", false},
    {"Level2Second", 24, 2, "Welcome to the Animal Knowledge Class", "Ok Madam", "AnimalGuess", false},
    {"Level4Second", 2, 1, "Welcome to the Math Class", "Ok Madam", "MultipleChoice", true},
    {"Level4Second", 7, 1, "Welcome to the cs Class", "Ok Madam", "MultipleChoice", true},
    {"Level6Second", 0, 1, "Welcome to the Color Class", "Ok madam", "AnimalGuess", false},
    {"Level6Second", 25, 1, "Welcome to the Color Class", "Ok madam", "AnimalGuess", false},
    {"Level6Second", 23, 1, "Welcome to the Computer Class", "Ok madam", "MultipleChoice", true},
    {"Level6Second", 26, 1, "Welcome to the All Class", "Ok madam", "MultipleChoice", true},
    {"Level6Second", 5, 1, "Welcome to the Math Class", "Ok madam", "MultipleChoice", true},
    {"Level8Second", 7, 8, "Welcome to the English Class", "Ok madam", "MultipleChoice", true},
    {"Level17Second", 16, 17, "Welcome to the Class", "Ok madam", "MultipleChoice", false},
    {"Level19Second", 18, 1, "Welcome to Physics Class", "Ok Madam", "MultipleChoice", true},
    {"Level20Second", 19, 20, "Welcome to the Bird Knowledge Class", "Ok Madam", "AnimalGuess", false},
};

class QuizDialogs : public Dialogs, public ::testing::WithParamInterface<QuizCase> {};

struct ClassCase {
  const char* dialog;
  int teacher;
  const char* welcome;
  const char* lesson;
  const char* press;
  const char* reply;
  const char* music;  // "" for none
  bool silencesBackground;
  bool teacherBubbleStays;
};

void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.dialog; }

// The rows cover the exceptions: only the guitar class silences the background, only the exercise
// class keeps the teacher's bubble, and the singing class has no music at the start.
const ClassCase kClasses[] = {
    {"Level3Second", 3, "Welcome to the Guitar Class", "Here We Will Learn About Playing Guitar",
     "Press the Buttons To Play Guitar", "Ok madam", "GuitarBg", true, false},
    {"Level7Second", 7, "Welcome to the Dance Class", "Here We Will Learn About Dancing",
     "Press the Buttons To Dance", "Ok madam", "DanceBg", false, false},
    {"Level9Second", 9, "Welcome to the Exercise Class", "Here We Will Learn About Exercise",
     "Press the Buttons To Exercise", "Ok Sir", "ExerciseBg", false, true},
    {"Level18Second", 18, "Welcome to the Singing Class", "Here We Will Learn About Singing",
     "Press the Buttons To Start Singing", "Ok madam", "", false, false},
};

class ClassDialogs : public Dialogs, public ::testing::WithParamInterface<ClassCase> {};

}  // namespace

TEST_P(QuizDialogs, SpeakTheirLinesThenOpenTheBoard) {
  const QuizCase c = GetParam();
  // Goes by the dialog and not the level, so it holds for each Level6Second row, the computer and
  // math ones included.
  const bool colourRoom = std::string(c.dialog) == "Level6Second";
  start(c.dialog, c.level);
  EXPECT_FALSE(qm->pausechecking) << "Back must not pause during a dialog";
  EXPECT_TRUE(shown("NotifyPanel"));
  EXPECT_EQ(line(), c.welcome);
  EXPECT_EQ(teacherState(c.teacher), "Talking");
  // Level4Second speaks its welcome without the teacher's bubble, which is up by the second line.
  EXPECT_EQ(bubble(c.teacher), std::string(c.dialog) != "Level4Second");

  at(2);
  EXPECT_EQ(line(), kBoard);
  EXPECT_TRUE(bubble(c.teacher));
  EXPECT_FALSE(pupilBubble());

  at(4);
  EXPECT_EQ(line(), c.reply);
  // The colour room's reply clears teacher 6's bubble and shows none of the pupil's.
  EXPECT_EQ(bubble(c.teacher), colourRoom);
  EXPECT_EQ(pupilBubble(), !colourRoom);
  if (colourRoom) {
    EXPECT_FALSE(bubble(6));
  }

  // Three frames before the 6 s step, so marker and tag must change together at the handover and
  // not earlier.
  at(5.95);
  EXPECT_FALSE(shown("WhiteBoardPoint")) << "the board is not touchable before its marker";
  EXPECT_EQ(boardTag(), "Nothing");
  EXPECT_TRUE(shown("NotifyPanel"));

  at(6);
  EXPECT_TRUE(shown("WhiteBoardPoint"));
  EXPECT_EQ(boardTag(), c.boardTag);
  EXPECT_FALSE(pupilBubble());
  EXPECT_FALSE(shown("NotifyPanel")) << "closed 2 s after the reply";
  EXPECT_EQ(line(), "");
  EXPECT_FALSE(canvasOn());

  // The controls come back 2 s after the board opens, or stay off for the rows that say so.
  at(8);
  EXPECT_EQ(canvasOn(), c.controlsOn);
  EXPECT_EQ(boardTag(), c.boardTag) << "a guessing board keeps its own tag";
}

// The level is part of the name because dialogs repeat and GoogleTest needs unique names, as in
// Level4SecondOnLevel7.
INSTANTIATE_TEST_SUITE_P(Dialogs, QuizDialogs, ::testing::ValuesIn(kQuizzes), [](const auto& info) {
  return std::string(info.param.dialog) + "OnLevel" + std::to_string(info.param.level);
});

TEST_P(ClassDialogs, SpeakTheirLinesThenStartTheFirstTurnWithMusic) {
  const ClassCase c = GetParam();
  eng::Audio& audio = engine.service<eng::Audio>();
  // Set to another view first, so finding view 3 at 8 s shows that the dialog changed it.
  follow->setView(0);
  start(c.dialog, 3);
  EXPECT_FALSE(qm->pausechecking);
  EXPECT_EQ(line(), c.welcome);
  EXPECT_TRUE(bubble(c.teacher));
  EXPECT_EQ(teacherState(c.teacher), "Talking");
  at(2);
  EXPECT_EQ(line(), c.lesson);
  at(4);
  EXPECT_EQ(line(), c.reply);
  EXPECT_TRUE(pupilBubble());
  EXPECT_FALSE(bubble(c.teacher));
  // The pupil replies at 4 s, before the line about the buttons at 6 s, although the case lists
  // press ahead of reply.
  at(6);
  EXPECT_EQ(line(), c.press);
  EXPECT_FALSE(pupilBubble());
  EXPECT_TRUE(bubble(c.teacher));

  at(8);
  EXPECT_FALSE(shown("NotifyPanel"));
  EXPECT_FALSE(pupilBubble());
  EXPECT_EQ(bubble(c.teacher), c.teacherBubbleStays);
  EXPECT_EQ(follow->view(), 3);

  // The panel closes at 8 s but the turn waits until 10 s; this check just before shows that
  // neither the turn nor the controls come early.
  at(9.95);
  EXPECT_EQ(rhythm->exercises, 0);
  EXPECT_FALSE(canvasOn());
  at(10);
  EXPECT_EQ(rhythm->exercises, 1) << "the first turn starts once";
  EXPECT_TRUE(canvasOn());
  // Tests the first character, so "" takes the other branch, where nothing at all may have been
  // played.
  if (*c.music) {
    EXPECT_EQ(classMusic->clip(), c.music);
    EXPECT_EQ(audio.playedCount(c.music), 1u);
  } else {
    EXPECT_TRUE(audio.plays().empty()) << "the song waits for the first press";
  }
  EXPECT_FLOAT_EQ(background->volume(), c.silencesBackground ? 0.0f : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ClassDialogs, ::testing::ValuesIn(kClasses),
                         [](const auto& info) { return std::string(info.param.dialog); });

TEST_F(Dialogs, TheBallDialogPlacesThePupilForTheThrows) {
  follow->setTarget(pupil);
  start("Level10Second", 9);
  EXPECT_EQ(line(), "Match the Green Bar to put the Ball");
  EXPECT_TRUE(bubble(10));
  at(2);
  EXPECT_EQ(line(), "Ok Sir");
  EXPECT_TRUE(pupilBubble());
  EXPECT_FALSE(bubble(10));
  at(4);
  EXPECT_FALSE(pupilBubble());
  at(5);
  EXPECT_TRUE(fade->fading()) << "the fade starts 1 s after the pupil's reply";
  // Still -1 while the screen is brightening: the throws are set up at 6 s, when the screen is
  // fully white and hides the pupil's jump to the new place.
  EXPECT_EQ(ball->throws, -1);
  at(6);
  EXPECT_FLOAT_EQ(fade->opacity(), 1);
  EXPECT_EQ(ball->throws, 6);
  EXPECT_EQ(ball->goals, 4);
  EXPECT_TRUE(eng::nearlyEqual(pupil->transform().position(), {3, 0, 7}));
  EXPECT_LT(eng::Quat::angle(pupil->transform().rotation(), named("PlayerPosition")->transform().rotation()),
            0.01f);
  EXPECT_FALSE(shown("NotifyPanel"));
  EXPECT_FALSE(canvasOn());
  // 2 s after the fade began, the camera has its throwing view and the controls are back.
  at(7);
  EXPECT_FLOAT_EQ(lens->fieldOfView, 60);
  EXPECT_FLOAT_EQ(follow->distance, 3.2f);  // behind the pupil, so pupil, ball and basket show
  EXPECT_FLOAT_EQ(follow->height, 1.8f);
  EXPECT_FLOAT_EQ(follow->angle, 12);
  EXPECT_TRUE(canvasOn());
}

// A refused name must return before touching any state, so pausechecking keeps the true it was
// given in SetUp.
TEST_F(Dialogs, UnknownNamesStartNothing) {
  EXPECT_FALSE(cut->dialog("Level5Second"));
  EXPECT_FALSE(cut->dialog(""));
  EXPECT_TRUE(qm->pausechecking);
  EXPECT_FALSE(shown("NotifyPanel"));
}

TEST_F(Dialogs, WithoutTheirPropsDialogsStillHandOver) {
  // No board, no ball, no pupil: those steps are skipped, the rest runs.
  scene.destroy(qm->WhiteBoard.get());
  scene.destroy(named("Ball"));
  scene.destroy(named("WhiteBoardPoint"));
  engine.frame(kDt);
  start("Level1Second", 5);
  at(8);
  EXPECT_TRUE(canvasOn());
  // start() takes a new t0, so the 7 s below are counted from this second dialog and not from the
  // quiz.
  start("Level10Second", 9);
  at(7);
  EXPECT_FLOAT_EQ(lens->fieldOfView, 60);
}
