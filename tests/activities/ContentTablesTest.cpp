// [content] The lessons' tables in assets/data: every index a level can draw holds a
// question whose answer is one of its options, every pattern names the lesson's
// buttons and moves, and a malformed table is one line naming the file and entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "activities/ActivityContent.h"
#include "director/AssetsRoot.h"
#include "engine/core/ImageFiles.h"
#include "scenes/level/activities/ClassroomActivities.h"

namespace {

using game::ActivityContent;

// A run of table indices that one level draws from; the number in `lesson` is that level.
struct Slice {
  const char* lesson;
  int first, last;  // inclusive
};

// Serves both questions and pictures, which share the field names used here. The slice must lie
// inside the table.
template <class Row>
void expectAnswerable(const std::vector<Row>& rows, const Slice& s) {
  for (int i = s.first; i <= s.last; ++i) {
    SCOPED_TRACE(std::string(s.lesson) + " index " + std::to_string(i));
    // Guards the access below. A failed ASSERT leaves only this helper, so the caller goes on with
    // its next slice.
    ASSERT_LT(size_t(i), rows.size());
    const Row& q = rows[size_t(i)];
    EXPECT_FALSE(q.Ques.empty());
    const std::vector<std::string> options{q.OptionA, q.OptionB, q.OptionC, q.OptionD};
    // Exactly one match: 0 would make the question unanswerable, and 2 would offer the right
    // answer twice.
    EXPECT_EQ(std::count(options.begin(), options.end(), q.Answer), 1);
    EXPECT_TRUE(std::none_of(options.begin(), options.end(), [](auto& o) { return o.empty(); }));
  }
}

TEST(ContentTables, EveryQuizIndexALevelDrawsHasAnAnswerableQuestion) {
  auto table = ActivityContent::loadQuestions(game::AssetsRoot::dataFile(ActivityContent::kQuestionsFile));
  // A table that failed to load has no rows to check, so the test stops here with the loader's own
  // message.
  ASSERT_TRUE(table.ok()) << table.error;
  // The slices of the quiz levels (index 0 is never asked).
  for (const Slice& s : {Slice{"maths 2", 16, 25}, Slice{"general 5", 1, 13}, Slice{"grammar 7", 31, 43},
                         Slice{"maths 16", 61, 74}, Slice{"physics 18", 76, 80}, Slice{"computer 23", 46, 59},
                         Slice{"all 26", 1, 44}})
    expectAnswerable(table.rows, s);
}

TEST(ContentTables, EveryPictureIndexALevelDrawsHasAPictureAndAnAnswer) {
  auto table = ActivityContent::loadPictures(game::AssetsRoot::dataFile(ActivityContent::kPicturesFile));
  ASSERT_TRUE(table.ok()) << table.error;
  for (const Slice& s : {Slice{"colour 0", 20, 32}, Slice{"animals 1", 10, 14}, Slice{"birds 19", 15, 18},
                         Slice{"animals 24", 1, 9}, Slice{"colour 25", 20, 28}}) {
    // The slices may overlap, as colour 25 (20 to 28) lies within colour 0 (20 to 32), so each
    // level's range can change on its own.
    expectAnswerable(table.rows, s);
    for (int i = s.first; i <= s.last; ++i) {
      const std::string& pic = table.rows[size_t(i)].AnimalImage;
      // Looks the name up as a sprite under the assets folder, so a misspelt picture fails here
      // and not in a level.
      EXPECT_TRUE(eng::ImageFiles::resolve(game::AssetsRoot::find(), eng::ImageKind::Sprite, pic))
          << "index " << i << " picture " << pic;
    }
  }
}

TEST(ContentTables, PicturesAndQuestionsAreTellApartByWhatIsShown) {
  // The pupil (and the bot) tell questions apart by their text: no two alike in a table.
  auto pictures = ActivityContent::loadPictures(game::AssetsRoot::dataFile(ActivityContent::kPicturesFile));
  ASSERT_TRUE(pictures.ok()) << pictures.error;
  std::vector<std::string> seen;
  for (const auto& q : pictures.rows) {
    // Unused indices are empty slots in the table; without this skip, two of them would count as
    // the same question.
    if (q.Ques.empty()) continue;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), q.Ques), 0) << q.Ques;
    seen.push_back(q.Ques);
  }
}

TEST(ContentTables, EveryPatternNamesTheLessonsButtonsAndAMove) {
  auto table = ActivityContent::loadPatterns(game::AssetsRoot::dataFile(ActivityContent::kPatternsFile));
  ASSERT_TRUE(table.ok()) << table.error;
  const auto& buttons = scenes::level::ClassroomActivities::rhythmButtons();
  const auto& moves = scenes::level::ClassroomActivities::rhythmMoves();
  // Demanding exactly one match also catches a button listed twice.
  auto isButton = [&](const std::string& n) { return std::count(buttons.begin(), buttons.end(), n) == 1; };
  // Patterns 0 to 14 are read below, so a shorter table must stop the test before the loop indexes
  // past its end.
  ASSERT_GE(table.rows.size(), 15u);
  for (int i = 0; i < 15; ++i) {
    SCOPED_TRACE("pattern " + std::to_string(i));
    const auto& p = table.rows[size_t(i)];
    EXPECT_TRUE(isButton(p.First)) << p.First;
    EXPECT_TRUE(isButton(p.Second)) << p.Second;
    EXPECT_TRUE(isButton(p.Third)) << p.Third;
    EXPECT_EQ(std::count(moves.begin(), moves.end(), p.AnimationName), 1) << p.AnimationName;
  }
}

struct BadTable {
  const char* what;
  const char* json;
  const char* error;  // the whole line expected
};
// GoogleTest finds this overload by the argument's type and prints the case name in place of the
// struct's raw bytes.
void PrintTo(const BadTable& c, std::ostream* os) { *os << c.what; }

class MalformedQuestions : public ::testing::TestWithParam<BadTable> {};

// The whole message is compared, so any change of wording in the parser must be repeated in the
// cases below.
TEST_P(MalformedQuestions, IsOneLineNamingTheFileAndEntry) {
  auto t = ActivityContent::parseQuestions(GetParam().json, "questions.json");
  EXPECT_FALSE(t.ok());
  EXPECT_EQ(t.error, GetParam().error);
  // One bad entry rejects the whole table: in IndexTwice the first entry is good, yet no row is
  // kept.
  EXPECT_TRUE(t.rows.empty());
}

// Joined to its neighbours as adjacent string literals. It has no comma at either end, so the text
// around it must supply both.
#define GOOD_OPTIONS R"("OptionA":"a","OptionB":"b","OptionC":"c","OptionD":"d")"

// Some entries have several faults, and the expected line fixes which is reported: MissingOption
// lacks B, C and D, and B is named. A message gives the index in brackets only once that index has
// been accepted, so NegativeIndex is named by its position alone.
INSTANTIATE_TEST_SUITE_P(
    ContentTables, MalformedQuestions,
    ::testing::Values(
        BadTable{"NotJson", "{", "questions.json: not valid JSON"},
        BadTable{"NoList", R"({"pictures": []})", "questions.json: 'questions' must be a non-empty list"},
        BadTable{"AnswerNotAnOption",
                 R"({"questions":[{"index":3,"Ques":"q",)" GOOD_OPTIONS R"(,"Answer":"e"}]})",
                 "questions.json: entry 0 (index 3): 'Answer' \"e\" is none of the four options"},
        BadTable{"MissingOption", R"({"questions":[{"index":1,"Ques":"q","OptionA":"a","Answer":"a"}]})",
                 "questions.json: entry 0 (index 1): missing 'OptionB'"},
        BadTable{
            "RepeatedOption",
            R"({"questions":[{"index":1,"Ques":"q","OptionA":"a","OptionB":"a","OptionC":"c","OptionD":"d","Answer":"a"}]})",
            "questions.json: entry 0 (index 1): the four options must differ"},
        BadTable{"IndexTwice",
                 R"({"questions":[{"index":1,"Ques":"q",)" GOOD_OPTIONS R"(,"Answer":"a"},)"
                 R"({"index":1,"Ques":"r",)" GOOD_OPTIONS R"(,"Answer":"b"}]})",
                 "questions.json: entry 1 (index 1): index used twice"},
        BadTable{"NegativeIndex", R"({"questions":[{"index":-2,"Ques":"q"}]})",
                 "questions.json: entry 0: 'index' must be a whole number from 0 to 10000"},
        BadTable{"EmptyQuestion", R"({"questions":[{"index":1,"Ques":"",)" GOOD_OPTIONS R"(,"Answer":"a"}]})",
                 "questions.json: entry 0 (index 1): 'Ques' is empty"},
        BadTable{"TextAsNumber", R"({"questions":[{"index":1,"Ques":7}]})",
                 "questions.json: entry 0 (index 1): 'Ques' must be text"}),
    [](const auto& info) { return std::string(info.param.what); });

// The entries come out of order, 4 before 2, and the table still gets highest index + 1 = 5 rows.
// Slots 0, 1 and 3 are left empty, which is how other code can tell an unused index.
TEST(ContentTables, EntriesLandAtTheirIndexWithEmptySlotsBetween) {
  auto t = ActivityContent::parseQuestions(R"({"questions":[{"index":4,"Ques":"four",)" GOOD_OPTIONS
                                           R"(,"Answer":"d"},)"
                                           R"({"index":2,"Ques":"two",)" GOOD_OPTIONS R"(,"Answer":"b"}]})",
                                           "q");
  ASSERT_TRUE(t.ok()) << t.error;
  ASSERT_EQ(t.rows.size(), 5u);
  EXPECT_EQ(t.rows[2].Ques, "two");
  EXPECT_EQ(t.rows[4].Answer, "d");
  EXPECT_TRUE(t.rows[3].Ques.empty());
}

TEST(ContentTables, AMissingPictureOrUnreadableFileIsReported) {
  auto pictures = ActivityContent::parsePictures(
      R"({"pictures":[{"index":1,"Ques":"q",)" GOOD_OPTIONS R"(,"Answer":"a"}]})", "pictures.json");
  EXPECT_EQ(pictures.error, "pictures.json: entry 0 (index 1): missing 'AnimalImage'");
  // The loader puts the path it was given in front of the message, where the parser uses the name
  // passed to it.
  auto missing = ActivityContent::loadPatterns("/nonexistent/patterns.json");
  EXPECT_EQ(missing.error, "/nonexistent/patterns.json: cannot be read");
}

}  // namespace
