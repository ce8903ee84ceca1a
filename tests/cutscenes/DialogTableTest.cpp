// [cutscenes] The dialog table (assets/data/dialogs.json): a malformed entry is one
// line naming the file, the dialog and the entry; a line key without words, or a
// dialog a level plays but the table lacks, is caught at start.

#include <gtest/gtest.h>

#include <string>

#include "cutscenes/TeacherDialogs.h"
#include "director/AssetsRoot.h"
#include "director/LevelTable.h"
#include "director/UiStrings.h"

namespace {

using game::TeacherDialogs;

// Wraps one entry in a whole table, so the entry's number in an error is 0.
std::string oneDialog(const std::string& d) { return R"({"dialogs": [)" + d + "]}"; }

// One malformed table and a part of the error it must give. name becomes the test's name, so it
// has to be unique and hold only letters, digits or underscores.
struct DialogFault {
  const char* name;
  std::string text;
  const char* expect;
};

// Rows differ in how far reading gets. Without an id only the entry number can be named; with one,
// the dialog is named too. The id is checked before the missing teacher and lines, and the shape
// before the empty line list. The shape sets the number of lines: 2 for ball, 3 for quiz, 4 for
// class. A repeated id is reported at its second entry.
const DialogFault kFaults[] = {
    {"NotJson", "[", "dialogs.json: not valid JSON"},
    {"NoList", R"({"dialog": []})", "expected an object with a \"dialogs\" list"},
    {"NoId", oneDialog(R"({"shape": "quiz"})"), "entry 0: missing 'id'"},
    {"UnknownShape", oneDialog(R"({"id": "A", "shape": "song", "teacher": 1, "lines": []})"),
     "entry 0: dialog 'A': unknown shape 'song'"},
    {"UnknownTeacher", oneDialog(R"({"id": "A", "shape": "ball", "teacher": 5, "lines": ["a", "b"]})"),
     "dialog 'A': 'teacher' 5 is no teacher of the level scene"},
    {"TooFewLines", oneDialog(R"({"id": "A", "shape": "class", "teacher": 3, "lines": ["a", "b"]})"),
     "dialog 'A': 'lines' must list 4 string keys for a class dialog"},
    {"QuizWithoutBoard", oneDialog(R"({"id": "A", "shape": "quiz", "teacher": 1, "lines": ["a", "b", "c"]})"),
     "dialog 'A': missing 'board'"},
    {"UnknownMusic",
     oneDialog(
         R"({"id": "A", "shape": "class", "teacher": 3, "lines": ["a", "b", "c", "d"], "music": "Drums"})"),
     "dialog 'A': 'music' 'Drums' is no clip field of the director"},
    {"LevelChangeNotALevel",
     oneDialog(R"({"id": "A", "shape": "quiz", "teacher": 1, "lines": ["a", "b", "c"], "board": "B",
                   "byLevel": {"two": {"welcome": "x"}}})"),
     "dialog 'A': 'byLevel' 'two': must be a level number"},
    {"Twice", R"({"dialogs": [{"id": "A", "shape": "ball", "teacher": 10, "lines": ["a", "b"]},
                              {"id": "A", "shape": "ball", "teacher": 10, "lines": ["a", "b"]}]})",
     "entry 1: dialog 'A': listed twice"},
};

struct DialogTableFaults : ::testing::TestWithParam<DialogFault> {};

INSTANTIATE_TEST_SUITE_P(TeacherDialogs, DialogTableFaults, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// An error leaves no dialogs at all, even in the row listed twice, whose first entry is sound by
// itself. So callers never get half a table.
TEST_P(DialogTableFaults, AreOneLineNamingFileDialogAndEntry) {
  const auto t = TeacherDialogs::parse(GetParam().text, "dialogs.json");
  EXPECT_FALSE(t.ok());
  EXPECT_TRUE(t.dialogs.empty());
  EXPECT_NE(t.error.find(GetParam().expect), std::string::npos) << t.error;
  EXPECT_EQ(t.error.find('\n'), std::string::npos);
}

// Reads the real data files and joins three sources: dialogs, their words, and the levels that
// play them. An empty string from check means that nothing is wrong.
TEST(DialogTable, TheShippedTableHasWordsForEveryLineAndEveryDialogTheLevelsPlay) {
  const auto t = TeacherDialogs::load(game::AssetsRoot::dataFile(TeacherDialogs::kFileName));
  ASSERT_TRUE(t.ok()) << t.error;
  const auto strings = game::UiStrings::load(game::AssetsRoot::dataFile(game::UiStrings::kFileName));
  ASSERT_TRUE(strings.ok()) << strings.error;
  std::vector<std::string> played;
  // Level numbers start at 0 and include kLastLevel, so the bound is <=.
  for (int level = 0; level <= game::LevelTable::kLastLevel; ++level)
    played.push_back(game::LevelTable::dialogOf(level));
  EXPECT_EQ(TeacherDialogs::check(t, "dialogs.json", strings.byKey, played), "");
  EXPECT_EQ(strings.byKey.at(t.find("Level9Second")->lines[2]), "Ok Sir");
}

// Each call to check has one thing wrong. The first lacks words for dialog.x.1 and passes no
// levels, which shows that a dialog may be listed without being played. The second supplies both
// words, so only the unlisted Level99Second is left to report.
TEST(DialogTable, ALineWithoutWordsOrADialogNobodyListedIsNamed) {
  const auto t = TeacherDialogs::parse(
      oneDialog(
          R"({"id": "Level10Second", "shape": "ball", "teacher": 10, "lines": ["dialog.x.0", "dialog.x.1"]})"),
      "dialogs.json");
  ASSERT_TRUE(t.ok()) << t.error;
  EXPECT_EQ(TeacherDialogs::check(t, "dialogs.json", {{"dialog.x.0", "Throw"}}, {}),
            "dialogs.json: dialog 'Level10Second': line 'dialog.x.1' has no words in strings.json");
  EXPECT_EQ(TeacherDialogs::check(t, "dialogs.json", {{"dialog.x.0", "Throw"}, {"dialog.x.1", "Ok"}},
                                  {"Level10Second", "Level99Second"}),
            "dialogs.json: dialog 'Level99Second' is played by a level but not listed");
}

}  // namespace
