// [director] Pause and resume by the Back key and by the buttons.

#include "DirectorFixture.h"

namespace game::test {
namespace {

// Pauses and resumes through the Back key, the buttons and direct calls to PauseMenu, then reads
// the pause flag, the time scale and the windows shown. Flag and scale have to move together:
// paused means true with a scale of 0, running means false with 1. A level is put into play before
// each attempt.
class Pause : public DirectorTest {};

TEST_F(Pause, BackKeyPausesAndResumes) {
  startPlay(5);
  tapKey("escape");
  EXPECT_TRUE(qm->pause);
  EXPECT_DOUBLE_EQ(timeScale(), 0.0);
  EXPECT_TRUE(shown("pauseWindow"));
  EXPECT_FALSE(shown("Pause"));
  tapKey("escape");
  EXPECT_FALSE(qm->pause);
  EXPECT_DOUBLE_EQ(timeScale(), 1.0);
  EXPECT_FALSE(shown("pauseWindow"));
  EXPECT_EQ(qm->Table->tag(), "Table");
}

TEST_F(Pause, ButtonsPauseAndResume) {
  startPlay(5);
  qm->ControlsOn();  // the teacher dialog would do this
  frames(1);
  ASSERT_TRUE(click("Pause"));
  EXPECT_TRUE(qm->pause);
  EXPECT_DOUBLE_EQ(timeScale(), 0.0);
  ASSERT_TRUE(click("Resume"));
  EXPECT_FALSE(qm->pause);
  EXPECT_DOUBLE_EQ(timeScale(), 1.0);
  EXPECT_TRUE(shown("Pause"));
}

TEST_F(Pause, TimeStandsStillWhilePaused) {
  startPlay(12);
  const float before = qm->Timeleft;
  tapKey("escape");
  const float paused = qm->Timeleft;
  seconds(5);
  EXPECT_FLOAT_EQ(qm->Timeleft, paused);
  // The time left counts down, so the tap may lower it a little but must not raise it. The margin
  // allows for float rounding.
  EXPECT_LT(paused, before + 0.001f);
}

TEST_F(Pause, BackWithTwoFinishedTargetsResumesInsteadOfPausing) {
  auto rows = simpleRows();
  // With three targets, finishing two still leaves pellet open, so Back is pressed with the level
  // not yet won.
  rows[5] = row("Three", {{"Success", 1}, {"Arrow", 1}, {"pellet", 1}});
  startPlay(5, rows);
  kill("Success");
  kill("Arrow");
  tapKey("escape");
  EXPECT_FALSE(qm->pause);
  EXPECT_FALSE(shown("pauseWindow"));
  EXPECT_DOUBLE_EQ(timeScale(), 1.0);
}

TEST_F(Pause, BackIsIgnoredWhilePauseCheckingIsOff) {
  startPlay(5);
  qm->pausechecking = false;
  tapKey("escape");
  EXPECT_FALSE(qm->pause);
  EXPECT_DOUBLE_EQ(timeScale(), 1.0);
}

TEST_F(Pause, PausingTheBoardLessonsReallowsBackAndHidesTheBoardMarker) {
  for (int level : {2, 4, 6, 8}) {
    startPlay(level);
    eng::GameObject* marker = object("WhiteBoardPoint");
    marker->setActive(true);
    // Cleared first, so that finding it true afterwards can only be the work of PauseMenu.
    qm->pausechecking = false;
    qm->PauseMenu();
    EXPECT_TRUE(qm->pausechecking) << level;
    EXPECT_FALSE(marker->activeSelf()) << level;
  }
  // Level 5 is the contrast: its marker must stay on.
  startPlay(5);
  object("WhiteBoardPoint")->setActive(true);
  qm->PauseMenu();
  EXPECT_TRUE(object("WhiteBoardPoint")->activeSelf());
}

}  // namespace
}  // namespace game::test
