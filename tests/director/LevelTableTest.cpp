// [director] The level table: variants, activity settings, pupil placement, props.

#include "DirectorFixture.h"
#include "director/AssetsRoot.h"
#include "director/LevelTable.h"
#include "director/PlayerSelection.h"
#include "director/PupilMaterial.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "scenes/ContentCheck.h"

namespace game::test {
namespace {

// Checks the level table from two sides: what a loaded level leaves in the director and its
// activities, and what the parser and the lookups make of the table as data. The fixture tests
// bring a level up with load or startPlay and then read qm, quiz and guess, so each pass of a loop
// needs its own load before its expectations. The fault cases feed small JSON texts to
// LevelTable::parse and look for a fragment of its one error line. The last tests read the shipped
// table through the static lookups and run the content check on altered copies of it.
class LevelTableTest : public DirectorTest {};

// The setting is compared as a whole vector, so the order and number of its values count too. The
// subjects are read only when quiz is true, which is why the guessing cases leave them empty.
struct ActivityCase {
  int level;
  int variant;
  bool quiz;  // else the guessing game
  std::vector<int> setting;
  std::vector<std::string> subjects;
};

// The settings belong to the level's own row and not to the variant it plays as. Levels 0 and 23
// both expect variant 0, yet level 0 gives {6, 3, 20, 33} to the guessing game while level 23
// gives {9, 4, 46, 60} to the quiz.
TEST_F(LevelTableTest, RowsConfigureTheirActivityAndVariant) {
  const std::vector<ActivityCase> cases = {
      {0, 0, false, {6, 3, 20, 33}, {}},
      {1, 1, false, {5, 3, 10, 15}, {}},
      {2, 2, true, {9, 5, 16, 26}, {}},
      {5, 5, true, {9, 4, 0, 14}, {"General"}},
      {7, 7, true, {9, 4, 31, 44}, {"Gramer"}},
      {16, 16, true, {9, 6, 61, 75}, {"Math"}},
      {18, 18, true, {5, 3, 76, 81}, {"Physics"}},
      {19, 19, false, {5, 3, 15, 19}, {}},
      {23, 0, true, {9, 4, 46, 60}, {"computer"}},
      {24, 1, false, {9, 6, 0, 10}, {}},
      {25, 25, false, {9, 6, 20, 29}, {}},
      {26, 26, true, {20, 10, 0, 45}, {"All"}},
  };
  for (const auto& c : cases) {
    load(c.level);
    EXPECT_EQ(qm->levelno, c.variant) << c.level;
    if (c.quiz) {
      EXPECT_EQ(quiz->setting, c.setting) << c.level;
      EXPECT_EQ(quiz->subjects, c.subjects) << c.level;
      EXPECT_EQ(quiz->hintoffs, 1) << c.level;
      // An empty setting on the other activity shows that the row configured just one of them, and
      // that nothing carried over from the level loaded in the pass before, such as guessing level
      // 1 ahead of quiz level 2.
      EXPECT_TRUE(guess->setting.empty()) << c.level;
    } else {
      EXPECT_EQ(guess->setting, c.setting) << c.level;
      EXPECT_TRUE(quiz->setting.empty()) << c.level;
    }
  }
}

TEST_F(LevelTableTest, VariantsFollowTheLevelExceptTwentyThreeAndTwentyFour) {
  for (int level = 0; level <= 26; ++level) {
    load(level);
    EXPECT_EQ(qm->levelno, LevelTable::variantOf(level)) << level;
  }
  // The loop only shows that the director and the lookup agree with each other. These fixed
  // numbers pin the two levels whose variant differs from their own number.
  EXPECT_EQ(LevelTable::variantOf(23), 0);
  EXPECT_EQ(LevelTable::variantOf(24), 1);
}

// Level 23 plays as variant 0, so the dialog heard at OK is the one stored for variant 0. The data
// test further down reads the same line with dialogOf(variantOf(23)).
TEST_F(LevelTableTest, LevelTwentyThreePlaysTheColourClassDialogAtOk) {
  startPlay(23);
  EXPECT_TRUE(engine->log().contains("Level6Second"));
  EXPECT_FALSE(engine->log().contains("Level1Second"));
  startPlay(24);
  EXPECT_TRUE(engine->log().contains("Level2Second"));
}

// Rows such as those of levels 0 and 2 configure the guessing game or the quiz. With no activity
// to configure, the rest of the row must still run: the quest starts and the OK button still takes
// its click.
TEST_F(LevelTableTest, MissingActivitiesAreSkipped) {
  withActivities_ = false;
  for (int level : {0, 2, 3, 5, 11, 13, 14}) {
    load(level);
    EXPECT_TRUE(qm->startQuest) << level;
    EXPECT_TRUE(click("infoBoxOk")) << level;
  }
}

TEST_F(LevelTableTest, PupilStandsAtTheLevelsStartPointAndSitsInClass) {
  // The count serves directly as an index, so 2 means players[2] and arrow[2] below. It is set
  // before load because the pupil is placed while the level comes up.
  engine->service<PlayerSelection>().count = 2;
  load(5);
  EXPECT_EQ(qm->players[2]->transform().position(), (eng::Vec3{5, 0, 10}));
  EXPECT_TRUE(qm->players[2]->getComponent<eng::Animator>()->getBool("Sit"));
  EXPECT_FALSE(qm->arrow[2]->activeSelf());
  // Index 5 on and its neighbour 4 off shows that one zone was picked for the level, not that all
  // of them were switched on. The cutscene models are checked in the same way, with 0 on and 1
  // off.
  EXPECT_TRUE(qm->ZoneEnimies[5]->activeSelf());
  EXPECT_FALSE(qm->ZoneEnimies[4]->activeSelf());
  EXPECT_TRUE(qm->LevelCutSceneModels[0]->activeSelf());
  EXPECT_FALSE(qm->LevelCutSceneModels[1]->activeSelf());
  EXPECT_TRUE(qm->MultipleChioceClass->activeSelf());
  EXPECT_FALSE(qm->OutSide->activeSelf());
  EXPECT_FALSE(qm->Bag->activeSelf());
}

TEST_F(LevelTableTest, LevelFourteenWearsTheFirstTexture) {
  for (int level : {14, 13}) {
    engine->prefs().setInt("Quest", level);
    auto material = std::make_shared<PupilMaterial>();
    // The scene is built by hand so that the material is in place on a new QuestManager before its
    // first frame. The lambda holds material by reference, so the scene has to be loaded in the
    // same pass, while that local is still alive.
    engine->scenes().registerScene("Material", [&](eng::Scene& s) {
      auto* q = s.create("Director")->addComponent<QuestManager>();
      q->PlayerTextureChange = material;
    });
    engine->scenes().loadNow("Material");
    frames(1);
    EXPECT_EQ(material->mainTexture, level == 14 ? "PupilSportsTexture" : "PupilUniformTexture");
  }
}

TEST_F(LevelTableTest, TimedLevelsStartAtNinetySeconds) {
  for (int level : {12, 13, 14, 15, 20}) {
    load(level);
    EXPECT_FLOAT_EQ(qm->Timeleft, 90) << level;
  }
  // Level 3 stands for the levels outside the list. Its 120 shows that 90 belongs to the timed
  // levels and is not simply what any level starts with.
  load(3);
  EXPECT_FLOAT_EQ(qm->Timeleft, 120);
}

TEST_F(LevelTableTest, LabLevelsMakeTheTableTouchableAtOk) {
  // Both levels tag the same table but light a different marker, so each is paired with the marker
  // it must name. The whiteboard keeps its own tag in both, which shows that only the table was
  // made touchable as a table.
  for (auto [level, marker] : {std::pair{4, "TablePoint"}, std::pair{21, "TablePoint22"}}) {
    startPlay(level);
    EXPECT_EQ(qm->Table->tag(), "Table") << level;
    EXPECT_TRUE(object(marker)->activeSelf()) << level;
    EXPECT_EQ(qm->WhiteBoard->tag(), "MultipleChoice") << level;
  }
}

// The dialog is listed beside the level because its name cannot be worked out from the number:
// level 3 logs Level3Second, but level 8 logs Level9Second.
TEST_F(LevelTableTest, RateBoxComesBeforeTheSecondCutsceneInVariantsThreeAndEight) {
  for (auto [level, dialog] : {std::pair{3, "Level3Second"}, std::pair{8, "Level9Second"}}) {
    // The check below that the dialog has not been logged yet means something only if the log
    // starts empty.
    engine->log().clear();
    startPlay(level);
    EXPECT_TRUE(shown("rateBox")) << level;
    EXPECT_FALSE(engine->log().contains(dialog)) << level;
    // Closing the box is what lets the dialog go ahead, so a failed click ends the test here
    // instead of failing the checks that depend on it.
    ASSERT_TRUE(click("HideRateus"));
    EXPECT_FALSE(shown("rateBox"));
    EXPECT_TRUE(engine->log().contains(dialog)) << level;
  }
}

TEST_F(LevelTableTest, OkStartsPlay) {
  startPlay(12);
  EXPECT_FALSE(shown("infoBox"));
  EXPECT_TRUE(qm->Bikecontrolls->activeSelf());
  EXPECT_EQ(qm->playerList[0]->tag(), "Player");
  EXPECT_DOUBLE_EQ(timeScale(), 1.0);
  // The counter runs one ahead of the level: level 12 gives 13, and the same number ends the log
  // line checking13.
  EXPECT_EQ(qm->countnum, 13);
  EXPECT_TRUE(engine->log().contains("checking13"));
}

// ---------------------------------------------------------------- the table as data

// A step of `op` with arguments of the kind it takes (`name` for a name).
LevelTable::Step stepOf(const std::string& op, LevelTable::Args args, const std::string& name) {
  using A = LevelTable::Args;
  LevelTable::Step s{op, "", {}};
  // The value 1 serves both as a whole number and as a number of 0 or more. An argument kind that
  // none of these lines names leaves numbers and name empty, which is the right step for an
  // operation without arguments, such as seat.
  if (args == A::Whole || args == A::Number) s.numbers = {1};
  if (args == A::TwoWholes) s.numbers = {2, 1};
  if (args == A::Text || args == A::Object || args == A::Component) s.name = name;
  return s;
}

// The operations and names come from the table's own lists, so one that is added there is tried
// here without a change to this test. It fails if the parser's lists accept something that the
// performing code throws on.
TEST_F(LevelTableTest, EveryOperationAndNameTheTableAcceptsIsPerformed) {
  using A = LevelTable::Args;
  load(5);
  LevelTable::Level level;
  level.level = level.variant = 5;
  // Operations on objects and components are repeated for each name the table accepts, so every
  // pairing is performed. The others get one step, and its text Math is used only by the
  // operations that take text.
  for (const auto& [op, args] : LevelTable::rowOperations()) {
    if (args == A::Object)
      for (const std::string& o : LevelTable::objectNames()) level.row.push_back(stepOf(op, args, o));
    else if (args == A::Component)
      for (const std::string& c : LevelTable::componentNames()) level.row.push_back(stepOf(op, args, c));
    else
      level.row.push_back(stepOf(op, args, "Math"));
  }
  EXPECT_NO_THROW(LevelTable::performRow(*qm, level));
  for (const auto& [action, args] : LevelTable::playStartActions()) {
    // A level holds a single play start step, so the actions are put in and performed one after
    // another, whereas the row operations above could share one row.
    level.playStart =
        stepOf(action, args, args == A::Object ? LevelTable::objectNames().front() : "TablePoint");
    EXPECT_NO_THROW(LevelTable::performPlayStart(*qm, level)) << action;
  }
}

// A one-level table around `level0`, the entry for level 0.
std::string oneLevel(const std::string& level0) { return R"({"levels": [)" + level0 + "]}"; }

struct TableFault {
  // The name becomes the end of a generated test name, so GoogleTest needs it to be unique and
  // made of letters, digits or underscores.
  const char* name;
  std::string text;
  const char* expect;  // a fragment of the one error line
};

// Levels and row entries are counted from 0, and the operation's name is not counted as an
// argument. In [["seat"], ["sit"]] the bad entry is 1, and ["guess", 6] has 1 argument where 2 are
// needed.
const TableFault kFaults[] = {
    {"NotJson", "{levels", "levels.json: not valid JSON"},
    {"NoList", R"({"rows": []})", "levels.json: expected an object with a \"levels\" list"},
    {"OutOfOrder", oneLevel(R"({"level": 1, "variant": 1, "row": []})"), "level 0: 'level' must be 0"},
    {"UnknownOperation", oneLevel(R"({"level": 0, "variant": 0, "row": [["seat"], ["sit"]]})"),
     "levels.json: level 0: row entry 1: unknown operation 'sit'"},
    {"UnknownObject", oneLevel(R"({"level": 0, "variant": 0, "row": [["hide", "Bagg"]]})"),
     "level 0: row entry 0: 'hide': unknown object 'Bagg'"},
    {"UnknownComponent", oneLevel(R"({"level": 0, "variant": 0, "row": [["enable", "Bag"]]})"),
     "row entry 0: 'enable': unknown component 'Bag'"},
    {"MissingArgument", oneLevel(R"({"level": 0, "variant": 0, "row": [["guess", 6]]})"),
     "row entry 0: 'guess' takes 2 arguments, not 1"},
    {"ExtraArgument", oneLevel(R"({"level": 0, "variant": 0, "row": [["seat", 1]]})"),
     "row entry 0: 'seat' takes 0 arguments, not 1"},
    {"FractionalProp", oneLevel(R"({"level": 0, "variant": 0, "row": [["prop", 1.5]]})"),
     "row entry 0: 'prop' takes whole numbers"},
    {"NegativeTime", oneLevel(R"({"level": 0, "variant": 0, "row": [["timeleft", -3]]})"),
     "row entry 0: 'timeleft' takes a number of 0 or more"},
    {"EntryNotAList", oneLevel(R"({"level": 0, "variant": 0, "row": ["seat"]})"),
     "row entry 0: must be a list that starts with an operation's name"},
    {"UnknownPlayStart", oneLevel(R"({"level": 0, "variant": 0, "row": [], "playStart": ["fly"]})"),
     "level 0: 'playStart': unknown operation 'fly'"},
    {"VariantPastTheTable", oneLevel(R"({"level": 0, "variant": 27, "row": []})"),
     "level 0: 'variant' must be a level number 0 to 26"},
    {"DrawsBackwards",
     oneLevel(
         R"({"level": 0, "variant": 0, "row": [], "draws": {"content": "pictures", "min": 9, "max": 3}})"),
     "'draws': 'max' is below 'min'"},
    {"DrawsFromNothing",
     oneLevel(R"({"level": 0, "variant": 0, "row": [], "draws": {"content": "songs", "min": 0, "max": 3}})"),
     "'draws': 'content' must be questions, pictures or patterns"},
    {"EmptySuccessLine", oneLevel(R"({"level": 0, "variant": 0, "row": [], "success": [""]})"),
     "'success' must be a list of log lines"},
};

struct LevelTableFaults : ::testing::TestWithParam<TableFault> {};

INSTANTIATE_TEST_SUITE_P(LevelTable, LevelTableFaults, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(LevelTableFaults, AreOneLineNamingFileLevelAndEntry) {
  const auto t = LevelTable::parse(GetParam().text, "levels.json");
  EXPECT_FALSE(t.ok());
  // No levels come back beside an error, even when earlier entries were good, as with seat ahead
  // of the unknown sit. A caller therefore never gets half a table.
  EXPECT_TRUE(t.levels.empty());
  EXPECT_NE(t.error.find(GetParam().expect), std::string::npos) << t.error;
  EXPECT_EQ(t.error.find('\n'), std::string::npos);
}

// A level whose variant is another level's number takes its play start and dialog from that level.
// Level 1 here has variant 0, so a dialog of its own would compete with level 0's, and the parser
// must refuse it.
TEST(LevelTableData, AReplayedLevelLeavesPlayStartAndDialogToTheLevelItPlaysAs) {
  const std::string text = R"({"levels": [{"level": 0, "variant": 0, "row": []},
      {"level": 1, "variant": 0, "row": [], "dialog": "Level6Second"}]})";
  const auto t = LevelTable::parse(text, "levels.json");
  EXPECT_NE(t.error.find("level 1: plays as level 0"), std::string::npos) << t.error;
}

TEST(LevelTableData, ShippedTableGivesEachLevelItsSuccessLinesVariantAndDialog) {
  EXPECT_EQ(LevelTable::successLineOf(5), "level one success");
  EXPECT_EQ(LevelTable::successLinesOf(19), (std::vector<std::string>{"level two success", "ok"}));
  // The lines are joined with a newline into one string. A level without lines, such as 11, and a
  // number past the table, such as 27, both answer with an empty string, so a caller cannot tell
  // the two apart.
  EXPECT_EQ(LevelTable::successLineOf(1), "level two success\nok");
  EXPECT_EQ(LevelTable::successLineOf(24), "level 25 success");
  EXPECT_EQ(LevelTable::successLineOf(11), "");
  EXPECT_EQ(LevelTable::successLineOf(27), "") << "past the table";
  // The dialog is looked up by variant, not by level, so a replayed level has to go through
  // variantOf first.
  EXPECT_EQ(LevelTable::dialogOf(LevelTable::variantOf(23)), "Level6Second");
  EXPECT_EQ(LevelTable::dialogOf(12), "");
  EXPECT_EQ(LevelTable::drawsOf(7).content, LevelTable::Content::Questions);
  // The 31 is also the third number in level 7's quiz setting {9, 4, 31, 44} above, so the two
  // have to change together.
  EXPECT_EQ(LevelTable::drawsOf(7).min, 31);
  EXPECT_EQ(LevelTable::drawsOf(12).content, LevelTable::Content::None);
  for (int variant = 0; variant <= LevelTable::kLastLevel; ++variant)
    EXPECT_EQ(LevelTable::ratesFirst(variant), variant == 3 || variant == 8) << variant;
}

TEST(LevelTableData, ContentCheckStopsAtAShortOrBrokenLevelTable) {
  auto t = scenes::ContentCheck::load(AssetsRoot::find() / "data");
  // The shipped data must pass first, so that each error below can only come from the change made
  // to its copy.
  ASSERT_EQ(scenes::ContentCheck::check(t), "");
  auto shortTable = t;
  // Twenty entries are levels 0 to 19, so the first one missing is level 20.
  shortTable.levels.levels.resize(20);
  EXPECT_NE(scenes::ContentCheck::check(shortTable).find("levels.json: level 20: missing"),
            std::string::npos);
  auto broken = t;
  // A failed parse leaves no levels either. The check has to report the stored parse error and not
  // call level 0 missing.
  broken.levels =
      LevelTable::parse(oneLevel(R"({"level": 0, "variant": 0, "row": [["shw", "Bag"]]})"), t.levelsFile);
  EXPECT_NE(
      scenes::ContentCheck::check(broken).find("levels.json: level 0: row entry 0: unknown operation 'shw'"),
      std::string::npos);
}

}  // namespace
}  // namespace game::test
