// [director] A level's targets counted down to success: the success box 4 s later,
// +100 stored coins, progress written, the next scene.

#include "DirectorFixture.h"
#include "director/CategorySelection.h"
#include "director/RunRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/platform/Analytics.h"

namespace game::test {
namespace {

// Plays levels to success and checks what is shown, logged and stored. startPlay brings a level
// into play, kill reports a target, and once all counts are 0 a routine opens the success box 4 s
// later; its buttons then store the progress and load the next scene. The results are read back
// from the prefs, the log and the engine's services, which the tests also fill beforehand.
class SuccessFlow : public DirectorTest {};

TEST_F(SuccessFlow, SecondOfTwoTargetsOpensTheSuccessBoxFourSecondsLater) {
  engine->prefs().setInt("TotalScore", 250);
  auto rows = simpleRows();
  // Levels are indexed from 0, so index 5 is the one the log calls "Level Success 6".
  rows[5] = row("Two things", {{"Success", 1}, {"Arrow", 1}});
  startPlay(5, rows);

  kill("Success");
  // Longer than the 4 s delay, so a routine started too early, with Arrow still open, would have
  // shown its box by now.
  seconds(5);
  EXPECT_FALSE(shown("successBox")) << "one target left, the level must keep running";
  EXPECT_TRUE(qm->startQuest);

  kill("Arrow");
  // The two waits sit on either side of the delay: 3.9 s is too early, 3.9 + 0.2 = 4.1 s is past
  // it. The coins go from 250 to 350 within the same gap, not at the kill.
  seconds(3.9);
  EXPECT_FALSE(shown("successBox"));
  EXPECT_EQ(pref("TotalScore"), 250);
  seconds(0.2);
  EXPECT_TRUE(shown("successBox"));
  EXPECT_EQ(pref("TotalScore"), 350);
  EXPECT_DOUBLE_EQ(timeScale(), 0.001);
  EXPECT_TRUE(engine->log().contains("level one success"));
  EXPECT_TRUE(engine->log().contains("Level Success 6"));
  EXPECT_EQ(engine->service<eng::Analytics>().count("Level Success : 6"), 1u);
}

TEST_F(SuccessFlow, SuccessRoutineRunsOnceEvenIfTheActivityReportsAgain) {
  startPlay(9);
  kill("Success");
  seconds(1);
  // This report falls inside the 4 s wait of the first one. A second routine would bring the score
  // to 200 and log the line twice.
  kill("Success");
  seconds(5);
  EXPECT_EQ(pref("TotalScore"), 100);
  EXPECT_EQ(engine->log().count("Level Success 10"), 1u);
}

// A level and stored counter with the values expected after success. Quest becomes level + 1. With
// a category its counter rises by one and is also the SavedQuest: school at 3 on level 9 gives
// Quest 10, counter 4, SavedQuest 4. Without one, SavedQuest equals Quest.
struct ProgressCase {
  const char* name;
  const char* category;  // "" for none
  int storedCounter;
  int level;
  int expectQuest;
  int expectCounter;
  int expectSaved;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// raw bytes.
void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.name; }

class SuccessProgress : public DirectorTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(SuccessProgress, NextButtonStoresProgressAndLoadsLevelSelection) {
  const ProgressCase& c = GetParam();
  // The category text is also the prefs key of its counter, so an empty one means there is nothing
  // to store or check.
  if (*c.category) {
    engine->service<CategorySelection>().select(c.category);
    engine->prefs().setInt(c.category, c.storedCounter);
  }
  // Set to a value other than 0 so that the reset checked below can be seen.
  engine->service<RunRecord>().skipvalue = 1;
  startPlay(c.level);
  kill("Success");
  // The button belongs to the success box, so the 4 s delay has to pass before the click.
  seconds(4.1);
  ASSERT_TRUE(click("hideSuccessStartNext"));
  EXPECT_EQ(activeScene(), "CrazyLevelScene");
  EXPECT_EQ(pref("Quest"), c.expectQuest);
  if (*c.category) {
    EXPECT_EQ(pref(c.category), c.expectCounter);
  }
  EXPECT_EQ(pref("SavedQuest"), c.expectSaved);
  EXPECT_EQ(engine->service<RunRecord>().skipvalue, 0);
  EXPECT_DOUBLE_EQ(timeScale(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SuccessProgress,
                         ::testing::Values(ProgressCase{"NoCategory", "", 0, 4, 5, 0, 5},
                                           ProgressCase{"SchoolCounterRisesWhateverLevel", "school", 3, 9, 10,
                                                        4, 4},
                                           ProgressCase{"SportCounter", "sport", 0, 11, 12, 1, 1},
                                           ProgressCase{"LastLevelStores27", "", 0, 26, 27, 0, 27}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SuccessFlow, HomeSuccessStoresTheSameProgressAndEndsInTheMainMenu) {
  startPlay(7);
  kill("Success");
  seconds(4.1);
  ASSERT_TRUE(click("HomeSuccess"));
  EXPECT_EQ(activeScene(), "MainMenu");
  EXPECT_EQ(pref("Quest"), 8);
  EXPECT_EQ(pref("SavedQuest"), 8);
}

struct LogCase {
  int level;
  std::vector<std::string> lines;
};

TEST_F(SuccessFlow, EachLevelWritesItsOwnSuccessLine) {
  const std::vector<LogCase> cases = {{5, {"level one success"}},
                                      {1, {"level two success", "ok"}},
                                      {19, {"level two success", "ok"}},
                                      {2, {"level three success"}},
                                      {0, {"level six success"}},
                                      {24, {"level 25 success"}},
                                      {7, {}}};
  for (const LogCase& c : cases) {
    // The levels share one engine and so one log. Without clearing, a line written by level 1
    // would satisfy the check for level 19.
    engine->log().clear();
    startPlay(c.level);
    kill("Success");
    // One frame is enough: this line comes when success begins, not with the box 4 s later.
    frames(1);
    for (const auto& line : c.lines) EXPECT_TRUE(engine->log().contains(line)) << c.level << ": " << line;
    if (c.lines.empty()) {
      EXPECT_FALSE(engine->log().contains(" success")) << c.level;
    }
  }
}

}  // namespace
}  // namespace game::test
