// [system] The real level scene, headless and in-process: every level's intro ends
// in the info box with its statement, OK runs the level's play start, a timed level
// fails by time-up once, and a stored 27 ends the game.

#include <gtest/gtest.h>

#include <optional>

#include "director/AssetsRoot.h"
#include "director/QuestManager.h"
#include "director/QuestTable.h"
#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"
#include "tests/support/Clicks.h"

namespace {

// Runs the real level scene for each stored level number and checks what a player would see.
// play() stores the number, loads the scene and runs one frame; after that a test waits with
// runUntil() for the info box, clicks its OK and looks at the director's fields, the visible texts
// and the log. The helpers search the current scene on every call, so they stay valid when play()
// loads another level. A separate layout test builds its own engine for each screen size.
class LevelScene : public ::testing::Test {
 protected:
  LevelScene() {
    engine.service<eng::UiSystem>();
    scenes::registerGameScenes(engine);
  }

  void play(int level) {
    engine.prefs().setInt("Quest", level);
    ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel));
    engine.runFrames(1);
  }
  game::QuestManager* director() { return engine.scene().findObjectOfType<game::QuestManager>(); }
  bool visible(const std::string& name) {
    for (eng::GameObject* o : engine.scene().allObjects())
      if (o->name() == name && eng::UiSystem::isVisible(*o)) return true;
    return false;
  }
  std::string visibleText(const std::string& name) {
    for (eng::Text* t : eng::UiSystem::visibleTexts(engine.scene()))
      if (t->gameObject().name() == name) return t->text;
    // A marker instead of an empty string, so a hidden text can be told from a visible one that is
    // empty.
    return "<not shown>";
  }
  // Runs until `done` holds, at most `limit` seconds; false on time-out.
  template <class F>
  bool runUntil(F done, double limit) {
    for (double t = 0; t < limit; t += 1.0 / 60) {
      if (done()) return true;
      engine.frame(1.0 / 60);
    }
    return done();
  }
  bool click(const std::string& name) { return qtest::clickButton(engine, name); }

  eng::Engine engine;
};

TEST_F(LevelScene, BuildsWithEveryReferenceTheCutscenesName) {
  play(0);
  EXPECT_FALSE(engine.log().contains("LevelCutScenes: the scene has no object named"));
  EXPECT_FALSE(engine.log().contains("quests.json"));
  game::QuestManager* qm = director();
  ASSERT_NE(qm, nullptr);
  EXPECT_EQ(qm->ZoneEnimies.size(), 28u);
  EXPECT_EQ(qm->zonePositions.size(), 28u);
  EXPECT_GE(qm->LevelCutSceneModels.size(), 24u);
  EXPECT_EQ(qm->players.size(), 4u);
  // These names only have to exist somewhere in the scene; whether they are visible is not asked,
  // as panels such as the game-over one are not up at the start.
  for (const char* name : {"ScoreText", "TimerText", "Pause", "info", "infoBoxOk", "Restart", "Home",
                           "hideSuccessStartNext", "HomeSuccess", "SkipNo", "Resume", "CloseInfoPanel"})
    EXPECT_TRUE([&] {
      for (eng::GameObject* o : engine.scene().allObjects())
        if (o->name() == name) return true;
      return false;
    }()) << name;
}

TEST_F(LevelScene, EveryLevelIntroEndsInItsStatementAndOkStartsPlay) {
  auto table = game::QuestTable::load(game::AssetsRoot::dataFile(game::QuestTable::kFileName));
  ASSERT_TRUE(table.ok()) << table.error;
  // All 27 levels run in one engine, each with a fresh load of the scene, so state left behind by
  // one level would show up in the next.
  for (int level = 0; level <= 26; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    play(level);
    ASSERT_TRUE(runUntil([&] { return visible("infoBoxOk"); }, 15)) << "no info box";
    // The row index is the level number, so the order of rows in the table matters.
    EXPECT_EQ(visibleText("infoBoxText"), table.rows[size_t(level)].statement);
    // Fetched anew for every level, because each load brings its own director.
    game::QuestManager* qm = director();
    EXPECT_FALSE(qm->KeepTimming) << "the intro never runs the timer";
    ASSERT_TRUE(click("infoBoxOk"));
    engine.runSeconds(1.2);
    EXPECT_FALSE(visible("infoBox"));
    EXPECT_EQ(qm->selectedPlayerRoot()->tag(), "Player");
    // Sorts the levels by what OK starts in them. A level not named in any branch falls to the
    // last one and must open with a notify text, so a level with another kind of start needs a
    // branch of its own.
    const int v = qm->levelno;
    if (v == 3 || v == 8) {
      EXPECT_TRUE(visible("rateBox"));
    } else if (v == 4 || v == 21) {
      EXPECT_EQ(qm->Table->tag(), "Table");
    } else if (v == 11) {
      EXPECT_TRUE(qm->FootBallControlls->activeInHierarchy());
    } else if (v == 12) {
      EXPECT_TRUE(qm->Bikecontrolls->activeSelf());
      EXPECT_TRUE(qm->KeepTimming);
    } else if (v == 13 || v == 15) {
      EXPECT_TRUE(qm->FpsPlayer->activeInHierarchy());
      EXPECT_TRUE(qm->KeepTimming);
    } else if (v == 20) {
      EXPECT_EQ(visibleText("countdownDisplay"), "3");
    } else if (v == 10 || v == 14 || v == 22) {
      EXPECT_FALSE(qm->KeepTimming);  // the races start on their own components
    } else {
      // A teacher's dialog speaks through the notify strip.
      EXPECT_TRUE(visible("NotifyPanel"));
      EXPECT_NE(visibleText("NotifyText"), "");
      EXPECT_FALSE(qm->pausechecking);
    }
  }
}

TEST_F(LevelScene, LevelTwelveFailsByTimeUpOnceAboutNinetySecondsAfterOk) {
  play(12);
  ASSERT_TRUE(runUntil([&] { return visible("infoBoxOk"); }, 15));
  ASSERT_TRUE(click("infoBoxOk"));
  // Taken after the click, so the length of the intro does not enter the 90 seconds measured.
  const double okAt = engine.time().time();
  // The limit leaves 5 seconds beyond the expected 90, so a late failure is reported by the
  // tighter check on the next line.
  ASSERT_TRUE(runUntil([&] { return engine.log().contains("GameOver"); }, 95));
  EXPECT_NEAR(engine.time().time() - okAt, 90, 0.1);
  // Keeps running after the failure to give a second one the chance to appear in the counts below.
  engine.runSeconds(4);
  // The two log texts differ only in the capital O and are counted separately; each must occur
  // once.
  EXPECT_EQ(engine.log().count("GameOver"), 1u);
  EXPECT_EQ(engine.log().count("Gameover"), 1u);
  EXPECT_EQ(visibleText("TimerText"), "<not shown>") << "controls are off after the failure";
  // Read from the component itself, which keeps its text while the timer is hidden from
  // visibleText().
  EXPECT_EQ(director()->TimerText->text, "00:00");
  EXPECT_TRUE(visible("gameOver"));
}

TEST_F(LevelScene, StoredTwentySevenEndsInGameCompleted) {
  play(27);
  EXPECT_EQ(visibleText("gameOverPanelText"), "Game Completed !");
  // The panel changes its text by itself; 3.1 seconds is just past the change.
  engine.runSeconds(3.1);
  EXPECT_EQ(visibleText("gameOverPanelText"), "FROM NOW, ROBOT RULES !");
}

}  // namespace

namespace {

struct Screen {
  int width, height;
  const char* name;
};

TEST(LevelSceneLayout, EveryButtonIsOnScreenAndBigEnoughFromSixteenNineToTwentyOneNine) {
  // The screen size is part of the configuration an engine is constructed with, hence a new engine
  // for each one.
  for (Screen s : {Screen{1280, 720, "16:9"}, Screen{1920, 1080, "16:9 HD"}, Screen{2520, 1080, "21:9"}}) {
    eng::EngineConfig config;
    config.screenWidth = s.width;
    config.screenHeight = s.height;
    eng::Engine engine(config);
    scenes::registerGameScenes(engine);
    engine.prefs().setInt("Quest", 5);
    ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel));
    // Sizes are judged in units of a 720-high screen. At a height of 1080 the scale is 1.5, so the
    // minimum of 88 units means 132 pixels.
    const float scale = float(s.height) / 720.0f;
    int checked = 0;
    // Goes through all objects without asking for visibility, so buttons on closed panels are
    // measured as well.
    for (eng::GameObject* o : engine.scene().allObjects()) {
      if (!o->getComponent<eng::Button>()) continue;
      ++checked;
      eng::Rect r = eng::RectTransform::screenRectOf(*o);
      EXPECT_GE(r.x, 0) << s.name << " " << o->name();
      EXPECT_GE(r.y, 0) << s.name << " " << o->name();
      // Half a pixel of slack for rounding at the right and bottom edges.
      EXPECT_LE(r.x + r.width, float(s.width) + 0.5f) << s.name << " " << o->name();
      EXPECT_LE(r.y + r.height, float(s.height) + 0.5f) << s.name << " " << o->name();
      EXPECT_GE(r.width / scale, 88 - 0.01f) << s.name << " " << o->name();
      EXPECT_GE(r.height / scale, 88 - 0.01f) << s.name << " " << o->name();
    }
    // Without this the test would pass on a scene in which no buttons were found.
    EXPECT_GT(checked, 20) << s.name;
  }
}

}  // namespace
