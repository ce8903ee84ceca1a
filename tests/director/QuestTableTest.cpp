// [director] The quest table file: the shipped rows, and one clear error line for a
// malformed table.

#include <gtest/gtest.h>

#include <set>

#include "director/AssetsRoot.h"
#include "director/QuestTable.h"

namespace game::test {
namespace {

// Checks the quest table both as shipped and as broken text. The shipped file must hold 27 rows,
// each with a statement and at least one target that an activity can report. The broken texts go
// to QuestTable::parse, which must return no rows and exactly the expected line. A path that
// cannot be read must give an error as well, with the path in it.
TEST(QuestTableFile, ShipsAPlayableRowForEveryLevel) {
  auto table = QuestTable::load(AssetsRoot::dataFile(QuestTable::kFileName));
  ASSERT_TRUE(table.ok()) << table.error;
  // This stops the test on a wrong count, because rows 13 and 15 are indexed directly further
  // down.
  ASSERT_EQ(table.rows.size(), 27u);
  // What each level's activity reports when it is won.
  const std::set<std::string> reported = {"Success", "Arrow", "pellet"};
  for (size_t i = 0; i < table.rows.size(); ++i) {
    const auto& r = table.rows[i];
    EXPECT_GT(r.statement.size(), 20u) << "row " << i;
    ASSERT_FALSE(r.targets.empty()) << "row " << i;
    for (const auto& t : r.targets) {
      // A target that no activity reports would never be counted down, so its level could not be
      // completed.
      EXPECT_TRUE(reported.count(t.target)) << "row " << i << ": " << t.target;
      EXPECT_GE(t.amount, 1) << "row " << i;
    }
  }
  EXPECT_EQ(table.rows[13].targets[0].target, "Arrow");
  EXPECT_EQ(table.rows[13].targets[0].amount, 7);
  EXPECT_EQ(table.rows[15].targets[0].target, "pellet");
}

struct BadCase {
  const char* name;
  const char* json;
  const char* error;
};
// GoogleTest finds this function through the namespace of BadCase, so it has to stay beside the
// struct. Without it a failure would print the raw bytes of the case instead of its name.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class QuestTableErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(QuestTableErrors, NameTheFileAndTheRow) {
  auto result = QuestTable::parse(GetParam().json, "quests.json");
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(result.rows.empty());
  // The whole line is compared, not a fragment, so a change to the parser's wording needs the same
  // change in the cases.
  EXPECT_EQ(result.error, GetParam().error);
  EXPECT_EQ(result.error.find('\n'), std::string::npos);
}

// A good row for level 0 puts the fault in row 1, which shows that the row number is really
// counted. It is a macro because adjacent string literals are joined only when the compiler sees
// them as literals.
#define ROW0 R"({"level":0,"statement":"Do it","targets":[{"target":"Success","amount":1}]})"

// Two of the texts also fix the order of the checks. MissingStatement has an empty target list and
// LevelOutOfOrder has no list at all, yet the statement and the level are what must be reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestTableErrors,
    ::testing::Values(
        BadCase{"NotJson", "{\"quests\": [", "quests.json: not valid JSON"},
        BadCase{"NoList", R"({"rows": []})", "quests.json: expected an object with a \"quests\" list"},
        BadCase{"MissingStatement", "{\"quests\":[" ROW0 R"(,{"level":1,"targets":[]}]})",
                "quests.json: row 1: missing 'statement'"},
        BadCase{"LevelOutOfOrder", "{\"quests\":[" ROW0 R"(,{"level":5,"statement":"x"}]})",
                "quests.json: row 1: 'level' must be 1 (rows are in level order)"},
        BadCase{"NoTargets", R"({"quests":[{"level":0,"statement":"x","targets":[]}]})",
                "quests.json: row 0: 'targets' must be a non-empty list"},
        BadCase{"ZeroAmount",
                R"({"quests":[{"level":0,"statement":"x","targets":[{"target":"Success","amount":0}]}]})",
                "quests.json: row 0: target 0: 'amount' must be a whole number of at least 1"},
        BadCase{"TextAmount",
                R"({"quests":[{"level":0,"statement":"x","targets":[{"target":"Success","amount":"1"}]}]})",
                "quests.json: row 0: target 0: 'amount' must be a whole number of at least 1"},
        BadCase{"NumericTarget",
                R"({"quests":[{"level":0,"statement":"x","targets":[{"target":3,"amount":1}]}]})",
                "quests.json: row 0: target 0: 'target' must be text"},
        BadCase{
            "FlagNotBool",
            R"({"quests":[{"level":0,"statement":"x","kill":"yes","targets":[{"target":"S","amount":1}]}]})",
            "quests.json: row 0: 'kill' must be true or false"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuestTableFile, MissingFileIsNamed) {
  auto result = QuestTable::load("/nonexistent/quests.json");
  EXPECT_EQ(result.error, "/nonexistent/quests.json: cannot read the quest table");
}

}  // namespace
}  // namespace game::test
