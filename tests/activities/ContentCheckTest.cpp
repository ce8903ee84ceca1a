// [content] The check at start: a content table with a gap a level would fall into
// (a missing drawn index, a missing quest row, a target nobody reports, a pattern
// button the panel lacks) is one line naming the file and the row.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "director/AssetsRoot.h"
#include "scenes/ContentCheck.h"

namespace {

using scenes::ContentCheck;

// One way to spoil good tables. `damage` edits a loaded copy in place, and `expect` is matched as
// a substring, so it may stop before the end of the line.
struct GapCase {
  const char* name;
  std::function<void(ContentCheck::Tables&)> damage;
  const char* expect;  // a fragment of the one error line
};

// A row can be missing in two ways, and both are covered: blanked in place, as index 17 is, or cut
// off the end. After resize(70) the last row is 69, so index 70 is the first gap reported.
// Likewise resize(1) keeps quest row 0 and row 1 is named, though rows 2 to 26 are gone as well.
const GapCase kGaps[] = {
    {"QuestionALevelDraws", [](auto& t) { t.questions.rows[17] = {}; },
     "questions.json: index 17: missing; level 2 draws questions 16 to 25"},
    {"QuestionsCutShort", [](auto& t) { t.questions.rows.resize(70); },
     "questions.json: index 70: missing; level 16 draws"},
    {"PictureALevelDraws", [](auto& t) { t.pictures.rows[12] = {}; },
     "pictures.json: index 12: missing; level 1"},
    {"PatternALevelDraws", [](auto& t) { t.patterns.rows[0] = {}; },
     "patterns.json: index 0: missing; level 8"},
    {"OneQuestRowOnly", [](auto& t) { t.quests.rows.resize(1); },
     "quests.json: row 1: missing (every level 0 to 26 needs a row)"},
    {"NoQuestRows", [](auto& t) { t.quests.rows.clear(); }, "quests.json: row 0: missing"},
    {"RenamedQuestTarget", [](auto& t) { t.quests.rows[3].targets[0].target = "Sucess"; },
     "quests.json: row 3: target 0: 'Sucess' is reported by no component"},
    {"PatternButtonThatDoesNotExist", [](auto& t) { t.patterns.rows[4].Second = "Jump"; },
     "patterns.json: index 4: 'Second' names button 'Jump', which the rhythm panel lacks"},
    {"PatternMoveThatDoesNotExist", [](auto& t) { t.patterns.rows[2].AnimationName = "Fly"; },
     "patterns.json: index 2: 'AnimationName' 'Fly' is no move"},
};

struct ContentGaps : ::testing::TestWithParam<GapCase> {};

INSTANTIATE_TEST_SUITE_P(ContentCheck, ContentGaps, ::testing::ValuesIn(kGaps),
                         [](const auto& info) { return std::string(info.param.name); });

// Loaded afresh on each call, so one case's damage never reaches another.
ContentCheck::Tables realTables() { return ContentCheck::load(game::AssetsRoot::find() / "data"); }

// An empty string is the check's way of saying that nothing is missing. The gap cases rely on this
// too: their damage must be the only thing to report.
TEST(ContentCheck, TheShippedTablesCarryEveryLevel) { EXPECT_EQ(ContentCheck::check(realTables()), ""); }

TEST_P(ContentGaps, AreOneLineNamingFileAndRow) {
  ContentCheck::Tables t = realTables();
  GetParam().damage(t);
  const std::string error = ContentCheck::check(t);
  EXPECT_NE(error.find(GetParam().expect), std::string::npos) << error;
  // Holds even where many rows are gone at once, so the check reports one gap and not a list.
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST(ContentCheck, APictureNameThatClimbsOutOfTheAssetsIsRefused) {
  const std::string doc = R"({"pictures": [{"index": 1, "Ques": "Who?", "AnimalImage": "../../etc/passwd",
      "OptionA": "a", "OptionB": "b", "OptionC": "c", "OptionD": "d", "Answer": "a"}]})";
  // The name is refused while parsing, before any picture file is looked for. In the message,
  // "entry 0" is the position in the list and "index 1" the number the entry declares.
  auto t = game::ActivityContent::parsePictures(doc, "pictures.json");
  EXPECT_NE(t.error.find(
                "pictures.json: entry 0 (index 1): 'AnimalImage': asset name '../../etc/passwd' climbs out"),
            std::string::npos)
      << t.error;
}

}  // namespace
