// [frontend] The level selection scene: Free Mode's lock, the category chooser's
// scroll bands and hint, and the level icons opened by progress.
#include "FrontEndFixture.h"

#include "director/CategorySelection.h"
#include "director/SceneNames.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "frontend/CLManager.h"
#include "scenes/frontend/LevelSelectionScene.h"

namespace fe {
namespace {

// Each test stores progress in the prefs, opens the level selection scene and then clicks named
// objects or moves the scrollbar, reading the result from what is visible, from the prefs and from
// the current scene. Two stores outlast a scene: the prefs hold counters, locks and the finished
// hint, while the CategorySelection service holds the category chosen in this run. What a test
// sets before opening the scene therefore decides what the scene shows. The helpers turn a panel
// name and an index into an icon's state. The class's own open() hides the fixture's open(), so
// scenes are opened as FrontEndTest::open().
class LevelSelection : public FrontEndTest {
 protected:
  eng::GameObject* icon(const std::string& panel, int i) {
    return object("setLevel" + panel + std::to_string(i));
  }
  bool open(const std::string& panel, int i) {
    return icon(panel, i)->getComponent<eng::Button>()->interactable;
  }
  bool animated(const std::string& panel, int i) {
    return icon(panel, i)->findChild("Highlight")->getComponent<eng::Animator>()->enabled();
  }
  // The overlay is the icon's cover: the tests expect alpha 1 on a locked icon and 0 on an open
  // one.
  float overlayAlpha(const std::string& panel, int i) {
    return game::CLManager::overlayOf(*icon(panel, i))->color.a;
  }
  void scroll(float v) { object("bar2")->getComponent<eng::Scrollbar>()->setValue(v); }
  // Returns the index of the one lit category, -1 when none is lit and 9 when several are, so two
  // lit at once can never pass for a valid index.
  int highlighted() {
    int on = -1;
    for (int i = 0; i < 3; ++i)
      if (visible("modesselection" + std::to_string(i))) on = on == -1 ? i : 9;
    return on;
  }
};

// The border lies between 8 and 9, and a stored lock word also counts: "unlocked" opens Free Mode
// even at Quest 0. Passing the border stores "unlocked" as well.
TEST_F(LevelSelection, FreeModeOpensOnceQuestIsAboveEight) {
  struct Case {
    int quest;
    const char* lock;  // null: absent
    bool open;
  } cases[] = {{0, nullptr, false},
               {8, nullptr, false},
               {9, nullptr, true},
               {0, "unlocked", true},
               {3, "locked", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quest);
    // The prefs outlive a scene change, so each row starts from an empty store and sees nothing
    // the row before it saved.
    engine->prefs().deleteAll();
    engine->prefs().setInt("Quest", c.quest);
    if (c.lock) engine->prefs().setString("FreeModeLock", c.lock);
    FrontEndTest::open(scenes::kLevelSelection);
    // showCnvFreeMode is the button of the locked state, so Free Mode is open exactly when it is
    // not visible.
    EXPECT_EQ(!visible("showCnvFreeMode"), c.open);
    if (c.quest > 8) {
      EXPECT_EQ(engine->prefs().getString("FreeModeLock"), "unlocked");
    }
  }
}

// Unlike the level icons, Free Mode chooses no level of its own: Quest must still be 9 afterwards,
// with FreeMode set to 1 beside it.
TEST_F(LevelSelection, FreeModeGoesStraightToLoadingWithTheStoredLevel) {
  engine->prefs().setInt("Quest", 9);
  FrontEndTest::open(scenes::kLevelSelection);
  ASSERT_TRUE(click("playFreeMode"));
  engine->frame(kDt);
  EXPECT_EQ(sceneName(), scenes::kLoading);
  EXPECT_EQ(engine->prefs().getInt("Quest"), 9);
  EXPECT_EQ(engine->prefs().getInt("FreeMode"), 1);
}

TEST_F(LevelSelection, TheLockedFreeModeButtonOffersTheVideoInstead) {
  FrontEndTest::open(scenes::kLogo);  // the run's ads services come with the first scene
  FrontEndTest::open(scenes::kLevelSelection);
  ASSERT_TRUE(click("showCnvFreeMode"));
  EXPECT_TRUE(visible("CnvFreeMode"));
  ASSERT_TRUE(click("watchVideo"));
  // Long enough for the video to play out and its outcome to arrive.
  runSeconds(1.2);
  EXPECT_FALSE(visible("CnvFreeMode"));
  EXPECT_FALSE(visible("showCnvFreeMode")) << "lifted for this visit";
  EXPECT_FALSE(engine->prefs().hasKey("FreeModeLock")) << "nothing stored";
}

TEST_F(LevelSelection, ScrollBandsPickTheHighlightedCategory) {
  FrontEndTest::open(scenes::kLevelSelection);
  struct Step {
    float value;
    int highlight;
  } steps[] = {{0.65f, 1}, {0.4f, 1}, {0.95f, 2}, {0.4f, 2}, {0.1f, 0}, {0.6f, 1}, {0.9f, 2}, {0.2f, 0}};
  for (const Step& s : steps) {
    scroll(s.value);
    EXPECT_EQ(highlighted(), s.highlight) << s.value;
  }
}

// The hint has two stages. Images 0 and 1 show until the bar reaches the far right, then 2 takes
// the place of 1, and scrolling back left hides all three.
TEST_F(LevelSelection, TheScrollHintTeachesFarRightThenBack) {
  FrontEndTest::open(scenes::kLevelSelection);
  EXPECT_TRUE(visible("tutorialimg0"));
  EXPECT_TRUE(visible("tutorialimg1"));
  EXPECT_FALSE(visible("tutorialimg2"));
  scroll(0.1f);
  EXPECT_TRUE(visible("tutorialimg1")) << "going left first teaches nothing";
  scroll(0.95f);
  EXPECT_TRUE(visible("tutorialimg0"));
  EXPECT_FALSE(visible("tutorialimg1"));
  EXPECT_TRUE(visible("tutorialimg2"));
  // Half the lesson is not saved; LevelTutorial turns to 1 only with the scroll back.
  EXPECT_EQ(engine->prefs().getInt("LevelTutorial"), 0);
  scroll(0.1f);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(visible("tutorialimg" + std::to_string(i)));
  EXPECT_EQ(engine->prefs().getInt("LevelTutorial"), 1);

  FrontEndTest::open(scenes::kLevelSelection);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(visible("tutorialimg" + std::to_string(i))) << "done for good";
}

// The counter is the index of the last open icon, so 0 still opens one. The panel has 18 icons, 0
// to 17, and a counter of 30 opens no more than 17 does.
TEST_F(LevelSelection, IconsOpenUpToTheCategoryCounterAndTheNextOneIsAnimated) {
  struct Case {
    int counter;
    int lastOpen;
  } cases[] = {{0, 0}, {1, 1}, {17, 17}, {30, 17}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    engine->prefs().setInt("school", c.counter);
    // The previous row chose School, and a remembered category opens its panel directly, which
    // would leave no chooser to click in.
    engine->service<game::CategorySelection>().select("");  // a new run: nothing chosen yet
    FrontEndTest::open(scenes::kLevelSelection);
    ASSERT_TRUE(click("showlevelpanelSchool"));
    EXPECT_TRUE(visible("SchoolPanel"));
    EXPECT_FALSE(visible("Modeselecton"));
    for (int i = 0; i < 18; ++i) {
      EXPECT_EQ(open("School", i), i <= c.lastOpen) << i;
      EXPECT_EQ(overlayAlpha("School", i), i <= c.lastOpen ? 0.0f : 1.0f) << i;
    }
    if (c.counter < 17) {  // a locked icon after it marks the one to play
      EXPECT_TRUE(animated("School", c.counter));
    }
  }
}

// An icon's index is not its level number: Sport icon 3, opened by a counter of 3, stores Quest
// 12.
TEST_F(LevelSelection, AnIconStoresItsLevelAndLoadsTheLoadingScreen) {
  engine->prefs().setInt("sport", 3);
  FrontEndTest::open(scenes::kLevelSelection);
  ASSERT_TRUE(click("showlevelpanel"));
  EXPECT_TRUE(engine->service<game::CategorySelection>().sports);
  ASSERT_TRUE(click("setLevelSport3"));
  engine->frame(kDt);
  EXPECT_EQ(engine->prefs().getInt("Quest"), 12);
  EXPECT_EQ(sceneName(), scenes::kLoading);
}

// The second visit clicks nothing. The panel comes from the category kept in the service, and the
// icons from the counter as it stands when the scene opens.
TEST_F(LevelSelection, ComingBackOpensTheChosenCategoryWithItsNewIcon) {
  FrontEndTest::open(scenes::kLevelSelection);
  ASSERT_TRUE(click("showlevelpanelSchool"));
  engine->prefs().setInt("school", 1);  // a level won meanwhile
  FrontEndTest::open(scenes::kLevelSelection);
  EXPECT_TRUE(visible("SchoolPanel"));
  EXPECT_FALSE(visible("Modeselecton"));
  EXPECT_TRUE(open("School", 1));
  EXPECT_TRUE(animated("School", 1));
}

// Counts how often each level from 0 to 26 appears over the three categories. A count of 0 would
// be a level no icon reaches, and 2 a level on two icons.
TEST_F(LevelSelection, EveryLevelIsOnExactlyOneIcon) {
  std::vector<int> seen(27, 0);
  for (int c = 0; c < 3; ++c)
    for (int level : scenes::frontend::LevelSelectionScene::levelsOf(c)) ++seen[size_t(level)];
  for (int level = 0; level < 27; ++level) EXPECT_EQ(seen[size_t(level)], 1) << level;
}

}  // namespace
}  // namespace fe
