/*
 * Turns the JSON text of the three lesson tables into vectors whose positions are the entries' own
 * index numbers. A load call reads the file and hands its text and path to the matching parse
 * call, and each of those gives parseTable a list key and a function that fills one row. The
 * helpers that check fields throw EntryError; parseTable catches it, so a bad entry reaches the
 * caller as a Result with an error line and no rows, not as an exception.
 */
#include "activities/ActivityContent.h"

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/TextFile.h"
#include "engine/json/JsonText.h"

namespace game {

namespace {

using nlohmann::json;

// Carries just the reason. parseTable puts the source, entry position and, once it is known, the
// index in front of it.
struct EntryError {
  std::string what;
};

// `required` governs absence and emptiness, not type: an optional "name" may be missing or "", but
// "name": 5 still fails.
std::string text(const json& entry, const char* key, bool required = true) {
  auto it = entry.find(key);
  if (it == entry.end()) {
    if (required) throw EntryError{std::string("missing '") + key + "'"};
    return {};
  }
  if (!it->is_string()) throw EntryError{std::string("'") + key + "' must be text"};
  std::string v = it->get<std::string>();
  if (required && v.empty()) throw EntryError{std::string("'") + key + "' is empty"};
  return v;
}

// The four options differ and the answer is one of them.
void checkOptions(const std::string (&options)[4], const std::string& answer) {
  // The set drops repeats, so A, B, B, C leaves three values and is refused. The comparison is
  // exact: case and spacing count, in the answer too.
  std::set<std::string> distinct(std::begin(options), std::end(options));
  if (distinct.size() != 4) throw EntryError{"the four options must differ"};
  if (!distinct.count(answer)) throw EntryError{"'Answer' \"" + answer + "\" is none of the four options"};
}

// A template because the board and picture rows are separate types that share these field names.
template <class Row>
void readQuestion(const json& e, Row& q) {
  q.name = text(e, "name", false);
  if (q.name.empty()) q.name = "Q1";
  q.Ques = text(e, "Ques");
  q.OptionA = text(e, "OptionA");
  q.OptionB = text(e, "OptionB");
  q.OptionC = text(e, "OptionC");
  q.OptionD = text(e, "OptionD");
  q.Answer = text(e, "Answer");
  const std::string options[4] = {q.OptionA, q.OptionB, q.OptionC, q.OptionD};
  checkOptions(options, q.Answer);
}

// Reads `listKey` of the document into rows placed by index; `fill` reads one entry.
template <class Row>
ActivityContent::Result<Row> parseTable(const std::string& doc, const std::string& source,
                                        const char* listKey,
                                        const std::function<void(const json&, Row&)>& fill) {
  ActivityContent::Result<Row> result;
  json root = eng::JsonText::parse(doc);
  if (root.is_discarded()) {
    result.error = source + ": not valid JSON";
    return result;
  }
  auto list = root.is_object() ? root.find(listKey) : root.end();
  // The tests run left to right, so `list` is dereferenced only once it is known to point at a
  // member.
  if (!root.is_object() || list == root.end() || !list->is_array() || list->empty()) {
    result.error = source + ": '" + listKey + "' must be a non-empty list";
    return result;
  }
  // Rows are allocated up to the highest index, so this bound caps a table at 10001 rows even if a
  // single entry carries a huge number.
  constexpr long long kMaxIndex = 10000;
  std::set<long long> seen;
  for (size_t n = 0; n < list->size(); ++n) {
    const json& e = (*list)[n];
    std::string where = source + ": entry " + std::to_string(n);
    try {
      if (!e.is_object()) throw EntryError{"must be an object"};
      auto idx = e.find("index");
      // The integer test looks at how the number is written: 3 passes, 3.0 does not.
      if (idx == e.end() || !idx->is_number_integer() || idx->get<long long>() < 0 ||
          idx->get<long long>() > kMaxIndex)
        throw EntryError{"'index' must be a whole number from 0 to " + std::to_string(kMaxIndex)};
      const long long index = idx->get<long long>();
      where += " (index " + std::to_string(index) + ")";
      if (!seen.insert(index).second) throw EntryError{"index used twice"};
      // Entries may come in any order and leave gaps. Index 3 followed by index 1 sizes the vector
      // to 4, then fills row 1 in place; rows 0 and 2 keep their default values.
      if (result.rows.size() <= size_t(index)) result.rows.resize(size_t(index) + 1);
      fill(e, result.rows[size_t(index)]);
    } catch (const EntryError& err) {
      // Rows filled before the bad entry are dropped too, so a failed table is never half usable.
      result.rows.clear();
      result.error = where + ": " + err.what;
      return result;
    }
  }
  return result;
}

// `Table` needs an `error` member that can be set. `parse` runs only after a successful read, with
// the path as the source name for its error lines.
template <class Table, class Parse>
Table loadWith(const std::filesystem::path& file, Parse parse) {
  std::string doc, error;
  if (!ActivityContent::readFile(file, doc, error)) {
    Table t;
    t.error = error;
    return t;
  }
  return parse(doc, file.string());
}

}  // namespace

// On failure `doc` keeps its old content; on success `error` is left untouched.
bool ActivityContent::readFile(const std::filesystem::path& file, std::string& doc, std::string& error) {
  std::optional<std::string> text = eng::readTextFile(file);
  if (!text) {
    error = file.string() + ": cannot be read";
    return false;
  }
  doc = std::move(*text);
  return true;
}

ActivityContent::QuestionTable ActivityContent::parseQuestions(const std::string& doc,
                                                               const std::string& source) {
  return parseTable<MultipleChoice::Questions>(doc, source, "questions",
                                               readQuestion<MultipleChoice::Questions>);
}

ActivityContent::PictureTable ActivityContent::parsePictures(const std::string& doc,
                                                             const std::string& source) {
  return parseTable<AnimalGuess::Questions>(
      doc, source, "pictures", [](const json& e, AnimalGuess::Questions& q) {
        readQuestion(e, q);
        q.AnimalImage = text(e, "AnimalImage");
        std::string why;
        // The picture is looked up while the table is parsed, so one missing .bmp refuses the
        // whole table with the reason from assetFile.
        if (!eng::assetFile("assets", "images", q.AnimalImage, ".bmp", &why))
          throw EntryError{"'AnimalImage': " + why};
      });
}

ActivityContent::PatternTable ActivityContent::parsePatterns(const std::string& doc,
                                                             const std::string& source) {
  return parseTable<Exercise::Questions>(doc, source, "patterns", [](const json& e, Exercise::Questions& p) {
    p.name = text(e, "name", false);
    if (p.name.empty()) p.name = "Q1";
    p.First = text(e, "First");
    p.Second = text(e, "Second");
    p.Third = text(e, "Third");
    p.AnimationName = text(e, "AnimationName");
  });
}

ActivityContent::QuestionTable ActivityContent::loadQuestions(const std::filesystem::path& file) {
  return loadWith<QuestionTable>(file, parseQuestions);
}

ActivityContent::PictureTable ActivityContent::loadPictures(const std::filesystem::path& file) {
  return loadWith<PictureTable>(file, parsePictures);
}

ActivityContent::PatternTable ActivityContent::loadPatterns(const std::filesystem::path& file) {
  return loadWith<PatternTable>(file, parsePatterns);
}

}  // namespace game
