// [layout][controls] Which controls a level shows: the table's errors, its reading,
// and the real level scene keeping to it, also while a panel is up.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "director/AssetsRoot.h"
#include "director/QuestManager.h"
#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"
#include "scenes/level/ControlLayout.h"
#include "scenes/level/ControlSets.h"

namespace {

using scenes::level::ControlLayout;
using scenes::level::ControlSets;

// Checks the control table from its text up to the running level. A level's index picks an
// activity, the activity lists groups, and each group lists control names; allowed() follows that
// chain and known() gives the names of the whole table. The first tests parse small tables written
// inline, then the game's own file is loaded. The last suite plays real levels and compares the
// controls on screen with allowed(), before the start, during play and over the game-over panel.
struct BadTable {
  const char* why;
  const char* text;
  const char* error;
};

class ControlTableErrors : public ::testing::TestWithParam<BadTable> {};

// Compares the whole message, so rewording an error in the parser means changing its row here too.
TEST_P(ControlTableErrors, NameTheFileAndTheEntry) {
  auto r = ControlSets::parse(GetParam().text, "controls.json");
  EXPECT_EQ(r.error, GetParam().error);
}

// Each row breaks one rule and keeps the rest of its table valid, so only the named error can come
// up. Levels count from 0: "quiz" is the second entry and is reported as level 1. The why texts
// become test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, ControlTableErrors,
    ::testing::Values(
        BadTable{"NotJson", "{", "controls.json: not a JSON object"},
        BadTable{"NoGroups", R"({"activities": {}, "levels": []})",
                 "controls.json: \"groups\" is missing or not an object"},
        BadTable{"GroupNotAList", R"({"groups": {"walk": 3}, "activities": {}, "levels": []})",
                 "controls.json: groups \"walk\" is not a list of names"},
        BadTable{"UnknownGroup", R"({"groups": {}, "activities": {"walking": ["fly"]}, "levels": []})",
                 "controls.json: activity \"walking\" names unknown group \"fly\""},
        BadTable{"UnknownActivity",
                 R"({"groups": {}, "activities": {"walking": []}, "levels": ["walking", "quiz"]})",
                 "controls.json: level 1 names unknown activity \"quiz\""},
        BadTable{"NoWalking", R"({"groups": {}, "activities": {"quiz": []}, "levels": []})",
                 "controls.json: activity \"walking\" is missing"}),
    [](const auto& info) { return std::string(info.param.why); });

TEST(ControlTable, ALevelShowsItsActivitysGroupsAndOneBeyondTheListShowsAll) {
  auto r = ControlSets::parse(R"({"groups": {"walk": ["Stick", "Jump"], "kick": ["Shoot"]},
                                  "activities": {"football": ["kick"], "walking": ["walk", "kick"]},
                                  "levels": ["football"]})",
                              "t");
  ASSERT_TRUE(r.ok()) << r.error;
  // Entry 0 is football, which lists only the kick group, hence Shoot alone.
  EXPECT_EQ(r.sets.allowed(0), (std::set<std::string>{"Shoot"}));
  // The list has one entry, so level 5 lies beyond it and gets the controls of both groups.
  EXPECT_EQ(r.sets.allowed(5), (std::set<std::string>{"Jump", "Shoot", "Stick"}));
  EXPECT_EQ(r.sets.known(), (std::set<std::string>{"Jump", "Shoot", "Stick"}));
}

TEST(ControlTable, TheGamesTableLoads) {
  auto r = ControlSets::load(game::AssetsRoot::dataFile(ControlSets::kFileName));
  ASSERT_TRUE(r.ok()) << r.error;
  // Levels 0 to 26; adding or removing one in the data file means changing this count.
  EXPECT_EQ(r.sets.levels.size(), 27u);
}

// --- The level scene ---

bool visible(eng::Engine& engine, const std::string& name) {
  // Several objects may share a name, and one visible among them is enough. A name no object bears
  // also gives false, so a "not visible" check alone does not prove that the control exists.
  for (eng::GameObject* o : ControlLayout::find(engine.scene(), name))
    if (eng::UiSystem::isVisible(*o)) return true;
  return false;
}

class LevelControls : public ::testing::TestWithParam<int> {
 protected:
  LevelControls() {
    engine.service<eng::UiSystem>();
    scenes::registerGameScenes(engine);
  }
  // Brings a level to the point where its activity runs, checking on the way that the instruction
  // panel hides the controls. It returns void because gtest's fatal assertions need that.
  void play(int level) {
    // The pref is written before the load so that the scene opens on this level.
    engine.prefs().setInt("Quest", level);
    ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel));
    qm = engine.scene().findObjectOfType<game::QuestManager>();
    ASSERT_NE(qm, nullptr);
    // The intro runs to the instruction panel.
    for (int i = 0; i < 40 && !qm->infoBox->activeInHierarchy(); ++i) engine.runSeconds(0.5);
    // The wait above gives up after 40 steps of 0.5 s, that is 20 simulated seconds; this tells a
    // panel that came up from a wait that ran out.
    ASSERT_TRUE(qm->infoBox->activeInHierarchy());
    // Goes through every name in the table, not just this level's, since no control may show here.
    for (const std::string& name : sets.known())
      EXPECT_FALSE(visible(engine, name)) << name << " shows over the instruction panel";
    qm->Startok();
    engine.runSeconds(8);  // the sport's countdown and set-up
  }
  eng::Engine engine;
  // Null until play() has found it in the loaded scene.
  game::QuestManager* qm = nullptr;
  ControlSets sets = ControlSets::load(game::AssetsRoot::dataFile(ControlSets::kFileName)).sets;
};

TEST_P(LevelControls, OnlyTheActivitysControlsShowAndNoneOverTheInstructionOrAnEndPanel) {
  const int level = GetParam();
  play(level);
  const std::set<std::string> allowed = sets.allowed(level);
  bool anyShown = false;
  for (const std::string& name : sets.known()) {
    // Of the allowed controls one showing is enough, while each of the others must be hidden.
    if (allowed.count(name))
      anyShown = anyShown || visible(engine, name);
    else
      EXPECT_FALSE(visible(engine, name)) << name << " shows in level " << level;
  }
  EXPECT_FALSE(visible(engine, "Move_Turn_Joystick1"));
  // A level with an empty allowed set expects anyShown to stay false, which it does, as only
  // allowed names can set it.
  EXPECT_EQ(anyShown, !allowed.empty()) << "the level's own controls are not up";

  qm->GameOver();
  engine.runSeconds(4);
  // Without the panel up, the checks below would say nothing about controls over it, so the test
  // stops here.
  ASSERT_TRUE(qm->gameOver->activeInHierarchy());
  for (const std::string& name : allowed)
    EXPECT_FALSE(visible(engine, name)) << name << " shows over the panel";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelControls, ::testing::Values(2, 9, 10, 11, 13, 14, 15),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
