// [director] Counting reported targets, the target icons and the developer key L.

#include "DirectorFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"

namespace game::test {
namespace {

// Checks how reported targets lower a level's counts and how the icons, the texts and the success
// routine follow. A test usually swaps in its own row of names and amounts, calls startPlay, then
// reports through kill, reached or consumed and reads the counts back from the director. Amounts
// are read in the order of the row's targets.
class Targets : public DirectorTest {};

TEST_F(Targets, NamesMatchingNoTargetChangeNothing) {
  auto rows = simpleRows();
  rows[13] = row("Archery", {{"Arrow", 7}});
  startPlay(13, rows);
  kill("pellet");
  // "Success" is a target in other rows but not in this one, so it must be ignored here. Of the 7
  // arrows, the three kills below leave 4.
  qm->reached("Success");
  qm->consumed("arrow");  // names are case-sensitive
  EXPECT_EQ(qm->getTargetsAmount(), std::vector<int>{7});
  kill("Arrow");
  kill("Arrow");
  kill("Arrow");
  EXPECT_EQ(qm->getTargetsAmount(), std::vector<int>{4});
  EXPECT_EQ(textOf("Arrow"), "4");
}

TEST_F(Targets, CountsNeverGoBelowZero) {
  auto rows = simpleRows();
  rows[5] = row("Two", {{"Success", 1}, {"Arrow", 2}});
  startPlay(5, rows);
  kill("Success");
  // Reports beyond the amount stay at 0 and must not spill over to Arrow, whose 2 keep the level
  // running.
  kill("Success");
  qm->reached("Success");
  EXPECT_EQ(qm->getTargetsAmount(), (std::vector<int>{0, 2}));
  EXPECT_EQ(textOf("Success"), "0");
  EXPECT_TRUE(qm->startQuest);
}

TEST_F(Targets, ReachedAndConsumedCountLikeTargetKilled) {
  auto rows = simpleRows();
  rows[8] = row("Meat and more", {{"Meat", 2}, {"Success", 1}});
  startPlay(8, rows);
  qm->consumed("Meat");
  qm->reached("Meat");
  qm->reached("Success");
  EXPECT_EQ(qm->getTargetsAmount(), (std::vector<int>{0, 0}));
  // A frame is run to let the success routine start.
  frames(1);
  EXPECT_FALSE(qm->startQuest) << "all counts at 0 start the success routine";
}

TEST_F(Targets, CountingChangesTheQuestComponentsArraysToo) {
  startPlay(5);
  kill("Success");
  // The count must also be lowered in the quest component's own array, not just in what
  // getTargetsAmount returns.
  EXPECT_EQ(qm->quests()->Amount->at(0), 0);
}

TEST_F(Targets, IconsStackDownFromTheTopInStepsAndReturnAfterSuccess) {
  auto rows = simpleRows();
  rows[5] = row("Three", {{"Success", 1}, {"Arrow", 7}, {"pellet", 3}});
  startPlay(5, rows);
  // Each icon sits 87.36 below the one before: 102.77 - 87.36 = 15.41, and 15.41 - 87.36 = -71.95.
  const float expected[] = {102.77f, 15.41f, -71.95f};
  for (int i = 0; i < 3; ++i) {
    eng::GameObject* icon = qm->animals[size_t(i)].get();
    EXPECT_TRUE(icon->activeSelf()) << icon->name();
    EXPECT_NEAR(icon->transform().localPosition().y, expected[i], 1e-3) << icon->name();
  }
  EXPECT_EQ(textOf("pellet"), "3");
  qm->startNext();
  for (auto& icon : qm->animals) {
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_EQ(textOf(icon->name()), "");
  }
  // The stacking position must go back to its start, or the next level's first icon would appear
  // below this level's third.
  EXPECT_FLOAT_EQ(qm->pivotPoint, QuestManager::kPivotStart);
}

TEST_F(Targets, IconsOfOtherTargetsStayHidden) {
  startPlay(5);
  EXPECT_TRUE(qm->animals[0]->activeSelf());
  EXPECT_FALSE(qm->animals[1]->activeSelf());
  EXPECT_NEAR(qm->animals[0]->transform().localPosition().y, 102.77f, 1e-3);
}

TEST_F(Targets, DeveloperKeyLCompletesTheLevel) {
  auto rows = simpleRows();
  rows[13] = row("Archery", {{"Arrow", 7}});
  startPlay(13, rows);
  // Seven arrows are still open, so the success can come from the key alone.
  tapKey("l");
  EXPECT_FALSE(qm->startQuest);
  seconds(4.1);
  EXPECT_TRUE(shown("successBox"));
}

TEST_F(Targets, DeveloperKeyLDoesNotWinPastTheLastLevel) {
  // Index 27 is one past the last playable level, 26, and is loaded without startPlay.
  load(27);
  tapKey("l");
  seconds(5);
  EXPECT_FALSE(shown("successBox"));
  EXPECT_EQ(pref("TotalScore"), 0);
}

TEST_F(Targets, StoredLevelPastTheLastShowsTheGameCompleteSequence) {
  load(27);
  EXPECT_TRUE(engine->log().contains("No further quests are added !"));
  EXPECT_EQ(textOf("gameOverPanel"), "Game Completed !");
  EXPECT_FALSE(qm->startQuest);
  // 2.9 s and then 0.2 s more put the checks on either side of the 3 s at which the panel closes
  // and the text changes.
  seconds(2.9);
  EXPECT_TRUE(shown("panel"));
  seconds(0.2);
  EXPECT_FALSE(shown("panel"));
  EXPECT_EQ(textOf("gameOverPanel"), "FROM NOW, ROBOT RULES !");
  tapKey("escape");
  EXPECT_FALSE(qm->pause) << "the target check is off, so Back does not pause";
  EXPECT_TRUE(qm->ZoneEnimies[27]->activeSelf());
}

}  // namespace
}  // namespace game::test
