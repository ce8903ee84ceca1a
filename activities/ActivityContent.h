#pragma once
// The classroom lessons' content tables in assets/data/, each a list of entries placed
// by their "index" (the question or pattern number the lessons draw):
//
//   questions.json  { "questions": [ { "index": 1, "name": "...", "Ques": "...",
//                     "OptionA": "...", "OptionB": "...", "OptionC": "...",
//                     "OptionD": "...", "Answer": "..." }, ... ] }
//   pictures.json   { "pictures": [ the same, plus "AnimalImage": "<sprite name>" ] }
//   patterns.json   { "patterns": [ { "index": 0, "name": "...", "First": "...",
//                     "Second": "...", "Third": "...", "AnimationName": "..." } ] }
//
// Every text but "name" is required and non-empty; the four options differ and the
// answer is one of them; an index appears once. The tables come back as arrays with
// an empty record at every index no entry fills. A malformed table is one error line
// naming the file and the entry.

#include <filesystem>
#include <string>
#include <vector>

#include "activities/AnimalGuess.h"
#include "activities/Exercise.h"
#include "activities/MultipleChoice.h"

namespace game {

class ActivityContent {
 public:
  template <class Row>
  struct Result {
    std::vector<Row> rows;
    std::string error;  // empty when the table is good
    bool ok() const { return error.empty(); }
  };
  using QuestionTable = Result<MultipleChoice::Questions>;
  using PictureTable = Result<AnimalGuess::Questions>;
  using PatternTable = Result<Exercise::Questions>;

  static constexpr const char* kQuestionsFile = "questions.json";
  static constexpr const char* kPicturesFile = "pictures.json";
  static constexpr const char* kPatternsFile = "patterns.json";

  // `source` names the table in error lines.
  static QuestionTable parseQuestions(const std::string& text, const std::string& source);
  static PictureTable parsePictures(const std::string& text, const std::string& source);
  static PatternTable parsePatterns(const std::string& text, const std::string& source);

  static QuestionTable loadQuestions(const std::filesystem::path& file);
  static PictureTable loadPictures(const std::filesystem::path& file);
  static PatternTable loadPatterns(const std::filesystem::path& file);

  // The file's text; false with a reason when it cannot be read.
  static bool readFile(const std::filesystem::path& file, std::string& text, std::string& error);
};

}  // namespace game
