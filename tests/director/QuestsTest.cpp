// [director] The quest component owns the level's target arrays: counting them down,
// refilling them for the next level, and the director seeing them read-only.

#include <gtest/gtest.h>

#include "director/Quests.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/support/CaseNames.h"

namespace game::test {
namespace {

// Drives the component through setQuest, which fills the target arrays from a row, and countDown,
// which lowers the counts under a reported name and answers with the indexes it lowered. The
// fixture gives two rows: row 0 has one target, and row 1 has Arrow on two entries so that one
// report can touch two counts. Each test sets a row before it sends reports.
Quests::AllQuests questRow(std::vector<std::pair<std::string, int>> targets) {
  Quests::AllQuests q;
  q.statement = "Do it";
  for (auto& [name, amount] : targets) q.targets.push_back({name, name, amount});
  return q;
}

class QuestsTest : public ::testing::Test {
 protected:
  QuestsTest() {
    quests = engine.scene().create("Director")->addComponent<Quests>();
    quests->allQuests = {questRow({{"Success", 1}}), questRow({{"Arrow", 2}, {"Success", 1}, {"Arrow", 1}})};
  }
  eng::Engine engine;
  Quests* quests = nullptr;
};

struct CountCase {
  const char* name;
  std::vector<std::string> reports;
  std::vector<int> left;
  std::vector<size_t> lastLowered;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class QuestCounts : public QuestsTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(QuestCounts, CountDownLowersEveryMatchingCountAboveZero) {
  ASSERT_TRUE(quests->setQuest(1));
  std::vector<size_t> lowered;
  // Only the last answer is kept. Three reports of Arrow take {2, 1, 1} to {1, 1, 0} and then {0,
  // 1, 0}; the third finds nothing above zero, so lowered ends empty.
  for (const std::string& r : GetParam().reports) lowered = quests->countDown(r);
  EXPECT_EQ(*quests->Amount, GetParam().left);
  EXPECT_EQ(lowered, GetParam().lastLowered);
}

const CountCase kCounts[] = {
    {"a name on two entries lowers both", {"Arrow"}, {1, 1, 0}, {0, 2}},
    {"an entry at zero stays at zero", {"Arrow", "Arrow", "Arrow"}, {0, 1, 0}, {}},
    {"a name that matches nothing", {"pellet"}, {2, 1, 1}, {}},
    {"names are case sensitive", {"arrow"}, {2, 1, 1}, {}},
    {"a single target", {"Success", "Success"}, {2, 0, 1}, {}},
};
INSTANTIATE_TEST_SUITE_P(Reports, QuestCounts, ::testing::ValuesIn(kCounts), qtest::ByName{});

TEST_F(QuestsTest, ANewLevelRefillsTheSameArraysSoAViewNeverGoesStale) {
  const std::shared_ptr<const std::vector<int>> view = quests->Amount;
  const std::shared_ptr<const std::vector<std::string>> names = quests->targets;
  ASSERT_TRUE(quests->setQuest(0));
  quests->countDown("Success");
  ASSERT_TRUE(quests->setQuest(1));
  // Row 0 has one entry and row 1 has three, so the vector must grow in place. A new vector would
  // leave earlier holders of the pointer reading the old level.
  EXPECT_EQ(view.get(), quests->Amount.get());
  EXPECT_EQ(*view, (std::vector<int>{2, 1, 1}));
  EXPECT_EQ(*names, (std::vector<std::string>{"Arrow", "Success", "Arrow"}));
  EXPECT_EQ(quests->quest, "Do it");
}

TEST_F(QuestsTest, ALevelWithoutARowLeavesTheArraysAsTheyWere) {
  ASSERT_TRUE(quests->setQuest(1));
  quests->countDown("Success");
  // Only rows 0 and 1 exist, so 2 and -1 lie just outside either end. Each refusal logs one line
  // and keeps the counts already lowered.
  EXPECT_FALSE(quests->setQuest(2));
  EXPECT_FALSE(quests->setQuest(-1));
  EXPECT_EQ(*quests->Amount, (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(engine.log().count("No further quests are added !"), 2u);
}

}  // namespace
}  // namespace game::test
