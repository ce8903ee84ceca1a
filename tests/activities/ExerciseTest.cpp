// [rhythm] The button-rhythm classes through their real panel: perfect turns win,
// the second failed or timed-out turn loses, a turn is judged after three presses,
// and the singing class's song.
#include <set>

#include "LessonFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"

namespace game::test {
namespace {

// Plays turns by clicking the panel's real buttons. The pattern in play is read from the lesson,
// so the tests don't depend on which one was dealt.
class RhythmTest : public LessonTest {
 protected:
  // The intro's last line starts the first turn; the controls come on with it.
  void startClass(int level) {
    // Has to come first: building the classroom is what sets qm and rhythm.
    load(level);
    qm->ControlsOn();
    rhythm->PlayExercise();
    frames(1);
  }
  // The pattern's entry for a press, counted from 0, is also the name of the button to click.
  std::string entry(int press) const {
    const auto& p = rhythm->current();
    return press == 0 ? p.First : press == 1 ? p.Second : p.Third;
  }
  // Gives a button that exists and differs from the right one: "Down" where "Up" is due, and "Up"
  // for anything else.
  std::string wrongFor(int press) const { return entry(press) == "Up" ? "Down" : "Up"; }
  // One turn of three presses; `wrongAt` is the press that goes wrong (-1: none).
  void turn(int wrongAt = -1) {
    // The entry is looked up anew for each press. A failed ASSERT leaves this helper only, not the
    // test that called it.
    for (int press = 0; press < 3; ++press)
      ASSERT_TRUE(click(press == wrongAt ? wrongFor(press) : entry(press))) << press;
  }
};

// The failure comes first, so the five wins must be counted without being reset or blocked by it.
// The success report takes about a second to reach the director, hence the wait.
TEST_F(RhythmTest, FivePerfectTurnsWinEvenAfterAFailedOne) {
  startClass(8);
  turn(1);
  EXPECT_EQ(rhythm->levelfail, 1);
  for (int n = 0; n < 5; ++n) turn();
  EXPECT_TRUE(rhythm->Anim->getBool("Win"));
  EXPECT_FALSE(rhythm->TimeStart);
  seconds(1.1);
  EXPECT_TRUE(won());
  EXPECT_FALSE(lost());
}

TEST_F(RhythmTest, AWrongPressIsJudgedOnlyAfterTheThirdPressAndTheSecondFailureLoses) {
  startClass(6);
  // Four perfect turns, one short of the five that win, so the lesson is still open for the
  // failures.
  for (int n = 0; n < 4; ++n) turn();
  ASSERT_TRUE(click(wrongFor(0)));
  EXPECT_EQ(rhythm->levelfail, 0) << "one press is not a turn";
  EXPECT_EQ(rhythm->Count, 1);
  click(entry(1));
  click(entry(2));
  EXPECT_EQ(rhythm->levelfail, 1);
  turn(2);
  EXPECT_TRUE(lost());
  EXPECT_EQ(gameOvers(), 1);
  EXPECT_TRUE(rhythm->Anim->getBool("Lose"));
  // These results are ignored on purpose, as the buttons may be gone by now; what counts is that
  // no second game over is logged.
  click("Up");
  click("Up");
  click("Up");
  EXPECT_EQ(gameOvers(), 1) << "a lost lesson hears no more presses";
}

TEST_F(RhythmTest, ATurnWithoutThreePressesInFiveSecondsTimesOut) {
  startClass(3);
  ASSERT_TRUE(click(entry(0)));
  seconds(4.8);
  EXPECT_EQ(rhythm->levelfail, 0);
  seconds(0.3);
  EXPECT_EQ(rhythm->levelfail, 1) << "the bar ran out";
  EXPECT_EQ(rhythm->Count, 0) << "a new turn started";
  seconds(5.1);
  EXPECT_TRUE(lost());
}

// The first turn has a wrong press, which is one failure and doesn't end the lesson, so a second
// turn can show that the song isn't started again.
TEST_F(RhythmTest, TheSingingClassStartsItsSongOnTheFirstPressAndPlaysNoPressSounds) {
  startClass(17);
  auto& audio = engine->service<eng::Audio>();
  audio.clearPlays();
  ASSERT_TRUE(click(entry(0)));
  EXPECT_EQ(audio.playedCount(rhythm->SingingSong), 1u);
  click(wrongFor(1));
  click(entry(2));
  turn();
  EXPECT_EQ(audio.playedCount(rhythm->SingingSong), 1u) << "the song starts once";
  EXPECT_EQ(audio.playedCount(rhythm->SuccessSound), 0u);
  EXPECT_EQ(audio.playedCount(rhythm->FailedSound), 0u);
}

TEST_F(RhythmTest, OtherClassesSoundEachPress) {
  startClass(8);
  auto& audio = engine->service<eng::Audio>();
  // Forgets the sounds played while the class was starting, so the counts below belong to the
  // presses.
  audio.clearPlays();
  turn(2);
  EXPECT_EQ(audio.playedCount(rhythm->SuccessSound), 2u);
  EXPECT_EQ(audio.playedCount(rhythm->FailedSound), 1u);
  EXPECT_EQ(audio.playedCount(rhythm->SingingSong), 0u);
}

// The upper bound of the slice is left out, so 0 to 5 gives patterns 0 to 4. The value is stored
// before each new deal, which makes startClass's own pattern count as well.
TEST_F(RhythmTest, ASliceShowsOnlyItsOwnPatterns) {
  startClass(8);  // Setting(0, 5)
  std::set<int> shownPatterns;
  for (int n = 0; n < 40; ++n) {
    shownPatterns.insert(rhythm->value);
    rhythm->PlayExercise();
  }
  EXPECT_EQ(shownPatterns, (std::set<int>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace game::test
