// [director] The progress writer beside the director.

#include <gtest/gtest.h>

#include "director/CLProgress.h"
#include "director/CategorySelection.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"

namespace game::test {
namespace {

// Checks how winning a level moves the counters in the saved preferences. With no category
// selected, updateLevel writes the finished level plus one to the key it is given; with one
// selected, it raises that category's counter instead and leaves Quest alone. In both cases
// SavedQuest is raised when the new value is higher and never lowered. The preferences and the
// selection live in the engine, so each case starts by clearing both, or the case before would
// leak into it.
class Progress : public ::testing::Test {
 protected:
  Progress() {
    engine.scenes().registerScene("S", [](eng::Scene&) {});
    engine.scenes().loadNow("S");
    progress = engine.scene().create("Director")->addComponent<CLProgress>();
  }
  int pref(const char* k) { return engine.prefs().getInt(k); }
  eng::Engine engine;
  CLProgress* progress;
};

// In these cases the log line is expected exactly when SavedQuest rises: going from 3 to 7 logs
// it, while a new value of 7 against a saved 9 does not.
struct UpdateCase {
  const char* category;
  int counter, saved, finished;
  const char* key;
  int expectKey, expectSaved;
  bool logs;
};

TEST_F(Progress, UpdateLevelRaisesTheSelectedCategoryOrQuest) {
  const UpdateCase cases[] = {
      {"", 0, 3, 6, "Quest", 7, 7, true},          // no category: Quest = finished + 1
      {"", 0, 9, 6, "Quest", 7, 9, false},         // SavedQuest only rises
      {"school", 3, 2, 11, "school", 4, 4, true},  // whatever level was played
      {"sport", 0, 5, 0, "sport", 1, 5, false},   {"archer", 7, 7, 2, "archer", 8, 8, true},
  };
  for (const auto& c : cases) {
    engine.prefs().deleteAll();
    engine.log().clear();
    auto& sel = engine.service<CategorySelection>();
    sel = CategorySelection(engine);
    if (*c.category) {
      sel.select(c.category);
      engine.prefs().setInt(c.category, c.counter);
    }
    engine.prefs().setInt("SavedQuest", c.saved);
    progress->updateLevel("Quest", c.finished);
    EXPECT_EQ(pref(c.key), c.expectKey) << c.category << c.finished;
    EXPECT_EQ(pref("SavedQuest"), c.expectSaved) << c.category << c.finished;
    EXPECT_EQ(engine.log().contains("Proceed to level : " + std::to_string(c.expectKey)), c.logs);
    EXPECT_TRUE(sel.checking);
    if (*c.category) {
      EXPECT_EQ(pref("Quest"), 0) << "a category run leaves Quest to the director";
    }
  }
}

TEST_F(Progress, CountersNeverPassTheLastLevelHoweverOftenItIsReplayed) {
  struct Case {
    const char* category;
    int counter, saved, finished;
    const char* key;
    int expectKey, expectSaved;
  };
  // A counter of 27 is one past the last level, 26, and is the highest value a win may write. The
  // saved 40 stays as it is because the new value, 27, is below it.
  const Case cases[] = {
      {"school", 27, 27, 26, "school", 27, 27},  // replaying the last level
      {"school", 26, 26, 26, "school", 27, 27},  // winning it opens the end
      {"sport", 99999, 40, 3, "sport", 27, 40},  // an edited save: held at 27, nothing raised
      {"archer", -5, 0, 1, "archer", 1, 1},      // below 0 counts as 0
      {"", 0, 27, 26, "Quest", 27, 27},
      {"", 0, 0, 2147483647, "Quest", 27, 27},  // no wrap past the int range
  };
  for (const auto& c : cases) {
    engine.prefs().deleteAll();
    auto& sel = engine.service<CategorySelection>();
    sel = CategorySelection(engine);
    if (*c.category) {
      sel.select(c.category);
      engine.prefs().setInt(c.category, c.counter);
    }
    engine.prefs().setInt("SavedQuest", c.saved);
    progress->updateLevel("Quest", c.finished);
    EXPECT_EQ(pref(c.key), c.expectKey) << c.category << " " << c.counter;
    EXPECT_EQ(pref("SavedQuest"), c.expectSaved) << c.category << " " << c.counter;
  }
  engine.prefs().setInt("SavedQuest", 0);
  // The direct call keeps to the same limit as updateLevel. SavedQuest was put back to 0 just
  // before, so the 27 read next must have been written by this call.
  EXPECT_EQ(progress->getUpdatedLevel("school", 2147483647), 27);
  EXPECT_EQ(pref("SavedQuest"), 27);
}

TEST_F(Progress, GetUpdatedLevelWritesAndAnswersTheStoredValue) {
  engine.prefs().setInt("SavedQuest", 2);
  // The argument is the level just finished, so 4 stores and returns 5. As 5 is above the saved 2,
  // SavedQuest follows.
  EXPECT_EQ(progress->getUpdatedLevel("school", 4), 5);
  EXPECT_EQ(pref("school"), 5);
  EXPECT_EQ(pref("SavedQuest"), 5);
  progress->ResetData();
  EXPECT_EQ(pref("SavedQuest"), 0);
  // The reset clears SavedQuest but leaves the category's counter alone.
  EXPECT_EQ(pref("school"), 5);
}

TEST(CategorySelectionRecord, SelectsAtMostOneCategory) {
  eng::Engine engine;
  CategorySelection sel(engine);
  EXPECT_EQ(sel.selectedKey(), "");
  sel.select("school");
  EXPECT_EQ(sel.selectedKey(), "school");
  sel.select("archer");
  EXPECT_FALSE(sel.school);
  EXPECT_EQ(sel.selectedKey(), "archer");
  // A name that is not a category still drops the earlier choice, so archer does not stay
  // selected.
  sel.select("music");
  EXPECT_EQ(sel.selectedKey(), "");
}

}  // namespace
}  // namespace game::test
