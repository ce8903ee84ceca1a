// [director] The countdown timer: which variants run it, how it is shown, and the
// one time-up failure.

#include "DirectorFixture.h"
#include "engine/core/Log.h"

namespace game::test {
namespace {

// Checks the countdown: its text, the levels that run it and the failure at zero. formatTime is
// tested on its own with these pairs; the other tests play levels and read Timeleft, the TimerText
// label and the log.
struct FormatCase {
  float seconds;
  const char* shown;
};

// Halves go to the even second: 0.5 gives 00:00, while 1.5 and 2.5 both give 00:02. Rounding comes
// before the split into minutes, so 59.6 becomes 60 and shows as 01:00, not 00:60.
TEST(TimerDisplay, MinutesAndSecondsRoundHalfToEvenAndCarrySixty) {
  const FormatCase cases[] = {{120, "02:00"},   {90, "01:30"},   {89.4f, "01:29"}, {59.6f, "01:00"},
                              {59.4f, "00:59"}, {0.5f, "00:00"}, {1.5f, "00:02"},  {2.5f, "00:02"},
                              {0.4f, "00:00"},  {0, "00:00"},    {600, "10:00"}};
  for (const auto& c : cases) EXPECT_EQ(QuestManager::formatTime(c.seconds), c.shown) << c.seconds;
}

class Timer : public DirectorTest {};

TEST_F(Timer, RunsOnlyInTheTimedVariantsAfterOk) {
  for (int level = 0; level <= 26; ++level) {
    startPlay(level);
    const float atOk = qm->Timeleft;
    seconds(3);
    const bool timed = level == 12 || level == 13 || level == 15;
    if (timed) {
      // The tolerance allows for frame steps; an untimed level must keep its value exactly.
      EXPECT_NEAR(qm->Timeleft, atOk - 3, 0.05) << "level " << level;
    } else {
      EXPECT_EQ(qm->Timeleft, atOk) << "level " << level;
    }
    EXPECT_EQ(qm->TimerBar->activeSelf(), timed) << "level " << level;
  }
}

TEST_F(Timer, QuizLevelShowsTwoMinutesThroughout) {
  startPlay(5);
  seconds(10);
  EXPECT_EQ(textOf("TimerText"), "02:00");
}

TEST_F(Timer, CutscenesNeverRunTheTimer) {
  // load without startPlay stays in the cutscene, where the 90 s must remain untouched.
  load(12);
  seconds(20);
  EXPECT_FLOAT_EQ(qm->Timeleft, 90);
  EXPECT_EQ(textOf("TimerText"), "01:30");
}

TEST_F(Timer, TimeUpFailsExactlyOnceAtZero) {
  startPlay(12);
  seconds(1.0);
  EXPECT_EQ(textOf("TimerText"), "01:29");
  // 1.0 + 88.5 = 89.5 s leaves half a second of the 90; the next second crosses zero.
  seconds(88.5);
  EXPECT_EQ(engine->log().count("GameOver"), 0u);
  seconds(1.0);
  EXPECT_EQ(engine->log().count("Gameover"), 1u);
  EXPECT_EQ(textOf("TimerText"), "00:00");
  EXPECT_FLOAT_EQ(qm->Timeleft, 0);
  EXPECT_FALSE(qm->KeepTimming);
  seconds(10);
  EXPECT_EQ(engine->log().count("Gameover"), 1u) << "time-up is armed once per level scene";
  EXPECT_TRUE(shown("gameOver"));
}

TEST_F(Timer, AnActivityFailureAfterTimeUpRepeatsTheFailure) {
  startPlay(13);
  seconds(91);
  ASSERT_EQ(engine->log().count("Gameover"), 1u);
  // The two spellings are separate log lines. The direct call writes "GameOver" once and runs the
  // failure again, which brings "Gameover" to 2.
  qm->GameOver();
  EXPECT_EQ(engine->log().count("Gameover"), 2u);
  EXPECT_EQ(engine->log().count("GameOver"), 1u);
}

}  // namespace
}  // namespace game::test
