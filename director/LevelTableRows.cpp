// Reading and checking the level table (assets/data/levels.json): the operations and
// names an entry may use, and the one error line for a bad one.
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "director/LevelTable.h"
#include "engine/core/TextFile.h"
#include "engine/json/JsonText.h"

namespace game {

using Args = LevelTable::Args;

// Maps each operation name a level's "row" may use to the arguments parseStep then demands of it.
// The map is built on the first call and the reference stays good for the rest of the run. A name
// added here is only accepted by the reader; nothing in this map carries the operation out.
const std::map<std::string, Args>& LevelTable::rowOperations() {
  static const std::map<std::string, Args> kOps{
      {"classesOff", Args::None}, {"seat", Args::None},   {"prop", Args::Whole},
      {"show", Args::Object},     {"hide", Args::Object}, {"enable", Args::Component},
      {"timeleft", Args::Number}, {"log", Args::Text},    {"guess", Args::TwoWholes},
      {"quiz", Args::TwoWholes},  {"hints", Args::Text},  {"hintoff", Args::None},
      {"rhythm", Args::None},     {"guitar", Args::None}, {"intro", Args::Whole},
  };
  return kOps;
}

// The separate vocabulary of "playStart". "show" and "log" are in both maps, but "hide" is known
// only to rows, so using it here ends in "unknown operation 'hide'".
const std::map<std::string, Args>& LevelTable::playStartActions() {
  static const std::map<std::string, Args> kActions{
      {"rateBox", Args::None},   {"markerAndTable", Args::Text},
      {"running", Args::None},   {"swimming", Args::None},
      {"show", Args::Object},    {"bike", Args::None},
      {"shooting", Args::Text},  {"log", Args::Text},
      {"countdown", Args::None},
  };
  return kActions;
}

// Entries must match these names letter for letter, odd spellings and capitals included: "rateBox"
// passes and "RateBox" is refused.
const std::vector<std::string>& LevelTable::objectNames() {
  static const std::vector<std::string> kNames{"Bag",
                                               "Bikecontrolls",
                                               "ChemistryClass",
                                               "DanceClass",
                                               "ExerciseClass",
                                               "FootBallControlls",
                                               "FpsPlayer",
                                               "Front",
                                               "GuitarModel",
                                               "MainCam",
                                               "MultipleChioceClass",
                                               "OutSide",
                                               "School",
                                               "TimerBar",
                                               "rateBox"};
  return kNames;
}

const std::vector<std::string>& LevelTable::componentNames() {
  static const std::vector<std::string> kNames{"FootBallHitPoint"};
  return kNames;
}

namespace {

using nlohmann::json;
using Step = LevelTable::Step;

bool listed(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// ---------------------------------------------------------------- parsing

struct EntryError {
  // The message without its place. Each catcher puts its own position in front, so the final line
  // reads like "<source>: level 3: row entry 2: unknown operation 'x'".
  std::string what;
};

std::string inQuotes(const std::string& s) { return "'" + s + "'"; }

// An operation entry: [name, arguments...], checked against what the operation takes.
Step parseStep(const json& entry, const std::map<std::string, Args>& ops) {
  // The emptiness test has to come before entry[0], because indexing a const json array past its
  // end is undefined. As an example, ["quiz", 3, 10] becomes op "quiz" with numbers {3, 10} and an
  // empty name.
  if (!entry.is_array() || entry.empty() || !entry[0].is_string())
    throw EntryError{"must be a list that starts with an operation's name"};
  Step s;
  s.op = entry[0].get<std::string>();
  auto op = ops.find(s.op);
  if (op == ops.end()) throw EntryError{"unknown operation " + inQuotes(s.op)};
  // The name itself is not counted. The list is known to be non-empty here, so the subtraction
  // cannot wrap round.
  const size_t given = entry.size() - 1;
  auto wantCount = [&](size_t n) {
    if (given != n)
      throw EntryError{inQuotes(s.op) + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s") +
                       ", not " + std::to_string(given)};
  };
  // The count is checked first, which guarantees that entry[1] exists before it is read. Object
  // names, component names and free text all end up in s.name; only the `known` test differs.
  auto wantName = [&](const std::function<bool(const std::string&)>& known, const char* kind) {
    wantCount(1);
    if (!entry[1].is_string()) throw EntryError{inQuotes(s.op) + " takes " + kind};
    s.name = entry[1].get<std::string>();
    if (!known(s.name)) throw EntryError{inQuotes(s.op) + ": unknown " + kind + " " + inQuotes(s.name)};
  };
  // Checks and stores the arguments in order from index 1, since index 0 is the operation's name.
  // A throw halfway leaves no partial step behind, because s is returned only at the end.
  auto wantNumbers = [&](size_t n, bool wholeOnly) {
    wantCount(n);
    for (size_t i = 1; i <= n; ++i) {
      const json& v = entry[i];
      // The type test comes first so that get is reached only for a number. With wholeOnly, 5
      // passes but 5.0 is refused, as JSON reads it as a floating-point value. The bounds 0 and
      // 100000 are both allowed, and a float holds every whole number in that range exactly.
      if (wholeOnly ? !v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 100000
                    : !v.is_number() || v.get<double>() < 0 || v.get<double>() > 100000)
        throw EntryError{inQuotes(s.op) + " takes " + (wholeOnly ? "whole numbers" : "a number") +
                         " of 0 or more"};
      s.numbers.push_back(v.get<float>());
    }
  };
  switch (op->second) {
    case Args::None: wantCount(0); break;
    case Args::Whole: wantNumbers(1, true); break;
    case Args::TwoWholes: wantNumbers(2, true); break;
    case Args::Number: wantNumbers(1, false); break;
    // Free text has no list to be checked against, so the only demand is that it is not empty.
    case Args::Text: wantName([](const std::string& t) { return !t.empty(); }, "text"); break;
    case Args::Object:
      wantName([](const std::string& n) { return listed(LevelTable::objectNames(), n); }, "object");
      break;
    case Args::Component:
      wantName([](const std::string& n) { return listed(LevelTable::componentNames(), n); }, "component");
      break;
  }
  return s;
}

// Once "draws" is given, all of "content", "min" and "max" are required; none has a fallback here.
LevelTable::Draws parseDraws(const json& d) {
  static const std::map<std::string, LevelTable::Content> kContent{
      {"questions", LevelTable::Content::Questions},
      {"pictures", LevelTable::Content::Pictures},
      {"patterns", LevelTable::Content::Patterns}};
  if (!d.is_object()) throw EntryError{"'draws' must be an object"};
  auto content = d.find("content");
  // The order of these tests matters: get on a value that is not a string throws the json
  // library's own exception, and parse catches only EntryError.
  if (content == d.end() || !content->is_string() || !kContent.count(content->get<std::string>()))
    throw EntryError{"'draws': 'content' must be questions, pictures or patterns"};
  LevelTable::Draws out;
  out.content = kContent.at(content->get<std::string>());
  // Both bounds go through the same check, each paired with a pointer to the field it fills.
  for (auto [key, field] : {std::pair{"min", &out.min}, std::pair{"max", &out.max}}) {
    auto v = d.find(key);
    if (v == d.end() || !v->is_number_integer() || v->get<long long>() < 0 || v->get<long long>() > 100000)
      throw EntryError{std::string("'draws': '") + key + "' must be a whole number of 0 or more"};
    *field = v->get<int>();
  }
  // Equal bounds are accepted: min 5 and max 5 pass, while min 5 and max 3 fail.
  if (out.max < out.min) throw EntryError{"'draws': 'max' is below 'min'"};
  return out;
}

// An empty list is accepted and gives no lines, but one empty or non-text line fails the whole
// level entry.
std::vector<std::string> parseLines(const json& lines) {
  if (!lines.is_array()) throw EntryError{"'success' must be a list of log lines"};
  std::vector<std::string> out;
  for (const json& l : lines) {
    if (!l.is_string() || l.get<std::string>().empty())
      throw EntryError{"'success' must be a list of log lines"};
    out.push_back(l.get<std::string>());
  }
  return out;
}

// Only "parks" is required. A flag that is left out keeps the default of LevelTable::Car, and one
// that is present must be a real boolean, so 1 or "true" is refused.
LevelTable::Car parseCar(const json& c) {
  if (!c.is_object()) throw EntryError{"'car' must be an object"};
  LevelTable::Car out;
  auto parks = c.find("parks");
  if (parks == c.end() || !parks->is_string() || parks->get<std::string>().empty())
    throw EntryError{"'car': 'parks' must name the vehicle"};
  out.parks = parks->get<std::string>();
  for (auto [key, field] : {std::pair{"getsOut", &out.getsOut}, std::pair{"touchCounts", &out.touchCounts}}) {
    auto v = c.find(key);
    if (v == c.end()) continue;
    if (!v->is_boolean()) throw EntryError{std::string("'car': '") + key + "' must be true or false"};
    *field = v->get<bool>();
  }
  return out;
}

// Reads one entry of the "levels" list, where index is its position. "level", "variant" and "row"
// are required; the other keys are optional and leave the Level's defaults when missing. Keys not
// looked up here are ignored without an error, so a misspelt optional key has no effect. The first
// problem found ends the reading.
LevelTable::Level parseLevel(const json& row, size_t index) {
  if (!row.is_object()) throw EntryError{"must be an object"};
  auto level = row.find("level");
  // The written number must equal the position because Table::find uses the level number as an
  // index. Inserting an entry therefore means renumbering those after it.
  if (level == row.end() || !level->is_number_integer() ||
      level->get<long long>() != static_cast<long long>(index))
    throw EntryError{"'level' must be " + std::to_string(index) + " (levels are in order)"};
  LevelTable::Level out;
  out.level = int(index);
  // The variant is held to 0 up to kLastLevel, not to the entries read so far, so a level may play
  // as a later one.
  auto variant = row.find("variant");
  if (variant == row.end() || !variant->is_number_integer() || variant->get<long long>() < 0 ||
      variant->get<long long>() > LevelTable::kLastLevel)
    throw EntryError{"'variant' must be a level number 0 to " + std::to_string(LevelTable::kLastLevel)};
  out.variant = variant->get<int>();
  auto steps = row.find("row");
  if (steps == row.end() || !steps->is_array()) throw EntryError{"'row' must be a list of operations"};
  for (size_t i = 0; i < steps->size(); ++i) {
    // parseStep does not know where its entry stands, so the position, counted from 0, is added
    // here and the error thrown on.
    try {
      out.row.push_back(parseStep((*steps)[i], LevelTable::rowOperations()));
    } catch (const EntryError& e) {
      throw EntryError{"row entry " + std::to_string(i) + ": " + e.what};
    }
  }
  // Unlike the steps, parseDraws, parseLines and parseCar name their key in their own messages, so
  // their errors pass through unwrapped.
  if (auto d = row.find("draws"); d != row.end()) out.draws = parseDraws(*d);
  if (auto p = row.find("playStart"); p != row.end()) {
    try {
      out.playStart = parseStep(*p, LevelTable::playStartActions());
    } catch (const EntryError& e) {
      throw EntryError{"'playStart': " + e.what};
    }
  }
  // Only the form is checked: any non-empty text is taken, whether or not a dialog of that name
  // exists.
  if (auto d = row.find("dialog"); d != row.end()) {
    if (!d->is_string() || d->get<std::string>().empty())
      throw EntryError{"'dialog' must be a dialog's name"};
    out.dialog = d->get<std::string>();
  }
  if (auto s = row.find("success"); s != row.end()) out.success = parseLines(*s);
  if (auto c = row.find("car"); c != row.end()) out.car = parseCar(*c);
  if (auto d = row.find("destinationEndsLevel"); d != row.end()) {
    if (!d->is_boolean()) throw EntryError{"'destinationEndsLevel' must be true or false"};
    out.destinationEndsLevel = d->get<bool>();
  }
  // A level played as another one never reaches its own play start or dialog.
  if (out.variant != out.level && (!out.playStart.op.empty() || !out.dialog.empty()))
    throw EntryError{"plays as level " + std::to_string(out.variant) +
                     ", whose entry gives the play start and dialog; drop them here"};
  return out;
}

}  // namespace

// ---------------------------------------------------------------- the table

const LevelTable::Level* LevelTable::Table::find(int level) const {
  // With 3 entries, level 2 gives the last one, while 3 and -1 give null. The pointer leads into
  // `levels`, so it is good only as long as this Table lives and its list is not changed.
  return level >= 0 && size_t(level) < levels.size() ? &levels[size_t(level)] : nullptr;
}

// Gives either every level or none: on failure the list is empty and `error` holds one line.
// Callers tell the cases apart by `error`, since an empty "levels" list is accepted and also
// yields no levels.
LevelTable::Table LevelTable::parse(const std::string& text, const std::string& source) {
  Table t;
  json doc = eng::JsonText::parse(text);
  if (doc.is_discarded()) {
    t.error = source + ": not valid JSON";
    return t;
  }
  // For a document that is not an object, end() merely fills the variable; the next test checks
  // is_object first and never dereferences it.
  auto levels = doc.is_object() ? doc.find("levels") : doc.end();
  if (!doc.is_object() || levels == doc.end() || !levels->is_array()) {
    t.error = source + ": expected an object with a \"levels\" list";
    return t;
  }
  for (size_t i = 0; i < levels->size(); ++i) {
    try {
      t.levels.push_back(parseLevel((*levels)[i], i));
    } catch (const EntryError& e) {
      // The levels before the bad one are dropped too. If entry 5 fails, entries 0 to 4 go as well
      // and find returns null for every number.
      t.levels.clear();
      t.error = source + ": level " + std::to_string(i) + ": " + e.what;
      return t;
    }
  }
  return t;
}

// A file that cannot be read is reported in the same way as a bad table, through `error`, so
// callers have one thing to test.
LevelTable::Table LevelTable::load(const std::filesystem::path& file) {
  std::optional<std::string> text = eng::readTextFile(file);
  if (!text) {
    Table t;
    t.error = file.string() + ": cannot read the level table";
    return t;
  }
  return parse(*text, file.string());
}

}  // namespace game
