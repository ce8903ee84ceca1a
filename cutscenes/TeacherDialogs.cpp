/*
 * Reads the table of teacher dialogs from JSON and checks it strictly. Small readers fetch one
 * field each and throw on a bad value; parseDialog combines them for one entry, and parse turns
 * the first throw into the table's error text. A table therefore holds either the whole list or an
 * error and no dialogs. check is a separate, later step that compares a parsed table with the
 * game's strings and with the dialogs the levels play.
 */
#include "cutscenes/TeacherDialogs.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/TextFile.h"
#include "engine/json/JsonText.h"

namespace game {

namespace {

using nlohmann::json;
using Dialog = TeacherDialogs::Dialog;

// Used only inside this file and caught in parse. Each layer on the way adds its place in front,
// which gives messages like "entry 2: dialog 'x': 'byLevel' '3': 'board' must be text".
struct EntryError {
  std::string what;
};

// The exact number of lines a dialog of each shape must list; parseDialog refuses fewer or more. A
// new shape needs its count here, or the final 0 would demand an empty list.
size_t linesOf(TeacherDialogs::Shape s) {
  switch (s) {
    case TeacherDialogs::Shape::Quiz: return 3;
    case TeacherDialogs::Shape::Class: return 4;
    case TeacherDialogs::Shape::Ball: return 2;
  }
  return 0;
}

// Checks only that the key is non-empty text; whether the key has words is for check to find out.
// `what` goes into the message as it is, so callers bring their own quotes.
std::string key(const json& v, const char* what) {
  if (!v.is_string() || v.get<std::string>().empty())
    throw EntryError{std::string(what) + " must be a string key"};
  return v.get<std::string>();
}

// Only a missing field takes the default. A field that is present with another type, null
// included, is an error; whole and number treat it the same way.
bool flag(const json& obj, const char* name, bool otherwise) {
  auto it = obj.find(name);
  if (it == obj.end()) return otherwise;
  if (!it->is_boolean()) throw EntryError{std::string("'") + name + "' must be true or false"};
  return it->get<bool>();
}

// Both limits are allowed values. The range is tested as long long before narrowing to int, so
// 5000000000 is refused and not cut down to some other number. 3.0 is refused too, because JSON
// reads it as a fraction type.
int whole(const json& obj, const char* name, int otherwise, int lo, int hi) {
  auto it = obj.find(name);
  if (it == obj.end()) return otherwise;
  if (!it->is_number_integer() || it->get<long long>() < lo || it->get<long long>() > hi)
    throw EntryError{std::string("'") + name + "' must be a whole number " + std::to_string(lo) + " to " +
                     std::to_string(hi)};
  return it->get<int>();
}

// Takes whole numbers and fractions alike and sets no range.
float number(const json& obj, const char* name, float otherwise) {
  auto it = obj.find(name);
  if (it == obj.end()) return otherwise;
  if (!it->is_number()) throw EntryError{std::string("'") + name + "' must be a number"};
  return it->get<float>();
}

// `required` is about presence only: an empty string passes, so callers that need words test for
// that themselves.
std::string text(const json& obj, const char* name, bool required) {
  auto it = obj.find(name);
  if (it == obj.end()) {
    if (required) throw EntryError{std::string("missing '") + name + "'"};
    return {};
  }
  if (!it->is_string()) throw EntryError{std::string("'") + name + "' must be text"};
  return it->get<std::string>();
}

void parseQuiz(const json& d, Dialog& out) {
  out.board = text(d, "board", true);
  if (out.board.empty()) throw EntryError{"'board' is empty"};
  out.controlsOn = flag(d, "controlsOn", false);
  out.bubbleAtWelcome = flag(d, "bubbleAtWelcome", true);
  out.replyHides = whole(d, "replyHides", 0, 0, 100);
  out.replyShowsPupil = flag(d, "replyShowsPupil", true);
  auto byLevel = d.find("byLevel");
  if (byLevel == d.end()) return;
  if (!byLevel->is_object()) throw EntryError{"'byLevel' must be an object of level -> change"};
  for (const auto& [level, change] : byLevel->items()) {
    const std::string where = "'byLevel' '" + level + "': ";
    int n = -1;
    // std::stoi stops quietly at the first character it cannot use, so the count of characters
    // used is compared with the length: "3a" uses 1 of 2 and is refused. Text without a number, or
    // one too large for int, makes it throw, which ends in the same -1.
    try {
      size_t used = 0;
      n = std::stoi(level, &used);
      if (used != level.size() || n < 0) n = -1;
    } catch (...) {
      n = -1;
    }
    if (n < 0) throw EntryError{where + "must be a level number"};
    if (!change.is_object()) throw EntryError{where + "must be an object"};
    // Only the fields named in the change are set. key refuses an empty welcome, so an empty
    // `c.welcome` can only mean that the level does not change it; check relies on this.
    TeacherDialogs::LevelChange c;
    try {
      if (change.contains("welcome")) c.welcome = key(change["welcome"], "'welcome'");
      if (change.contains("board")) c.board = text(change, "board", true);
      if (change.contains("controlsOn")) c.controlsOn = flag(change, "controlsOn", false);
    } catch (const EntryError& e) {
      throw EntryError{where + e.what};
    }
    out.byLevel[n] = c;
  }
}

void parseClass(const json& d, Dialog& out) {
  out.music = text(d, "music", false);
  const auto& fields = TeacherDialogs::musicFields();
  // Music is optional, and an empty name means none. Any other name must match an entry of
  // musicFields exactly, so a typing error shows up when the table is read.
  if (!out.music.empty() && std::find(fields.begin(), fields.end(), out.music) == fields.end())
    throw EntryError{"'music' '" + out.music + "' is no clip field of the director"};
  out.silenceBackground = flag(d, "silenceBackground", false);
  out.hideTeacherAtEnd = flag(d, "hideTeacherAtEnd", true);
  out.view = whole(d, "view", 3, 0, 100);
}

void parseBall(const json& d, Dialog& out) {
  out.throws = whole(d, "throws", 6, 1, 1000);
  out.goals = whole(d, "goals", 4, 1, 1000);
  if (auto cam = d.find("camera"); cam != d.end()) {
    if (!cam->is_object()) throw EntryError{"'camera' must be an object"};
    // Each reader gets the field's present value as its default, so a camera object that names
    // only "yaw" leaves the other four settings as Dialog has them.
    auto& c = out.camera;
    c.fieldOfView = number(*cam, "fieldOfView", c.fieldOfView);
    c.distance = number(*cam, "distance", c.distance);
    c.height = number(*cam, "height", c.height);
    c.angle = number(*cam, "angle", c.angle);
    c.yaw = number(*cam, "yaw", c.yaw);
  }
}

Dialog parseDialog(const json& d) {
  if (!d.is_object()) throw EntryError{"must be an object"};
  Dialog out;
  // Read outside the try block, because the handler below puts the id in front of its messages. An
  // entry without a usable id is reported by its position alone.
  out.id = text(d, "id", true);
  if (out.id.empty()) throw EntryError{"'id' is empty"};
  try {
    const std::string shape = text(d, "shape", true);
    if (shape == "quiz")
      out.shape = TeacherDialogs::Shape::Quiz;
    else if (shape == "class")
      out.shape = TeacherDialogs::Shape::Class;
    else if (shape == "ball")
      out.shape = TeacherDialogs::Shape::Ball;
    else
      throw EntryError{"unknown shape '" + shape + "' (quiz, class or ball)"};
    // The default of 0 is not in the list of teachers, so an entry without a teacher is refused by
    // the next test.
    out.teacher = whole(d, "teacher", 0, 0, 1000);
    const auto& known = TeacherDialogs::teachers();
    if (std::find(known.begin(), known.end(), out.teacher) == known.end())
      throw EntryError{"'teacher' " + std::to_string(out.teacher) + " is no teacher of the level scene"};
    // Comes after the shape, which decides how many lines are needed: 3 for a quiz, 4 for a class,
    // 2 for a ball dialog.
    auto lines = d.find("lines");
    if (lines == d.end() || !lines->is_array() || lines->size() != linesOf(out.shape))
      throw EntryError{"'lines' must list " + std::to_string(linesOf(out.shape)) + " string keys for a " +
                       shape + " dialog"};
    for (const json& l : *lines) out.lines.push_back(key(l, "each line"));
    // Only the fields of the dialog's own shape are read. Fields of another shape, or unknown
    // ones, are passed over without an error.
    switch (out.shape) {
      case TeacherDialogs::Shape::Quiz: parseQuiz(d, out); break;
      case TeacherDialogs::Shape::Class: parseClass(d, out); break;
      case TeacherDialogs::Shape::Ball: parseBall(d, out); break;
    }
  } catch (const EntryError& e) {
    throw EntryError{"dialog '" + out.id + "': " + e.what};
  }
  return out;
}

}  // namespace

// The pointer leads into `dialogs`, so it holds only as long as the table lives and its list is
// not changed. An unknown id gives null.
const TeacherDialogs::Dialog* TeacherDialogs::Table::find(const std::string& id) const {
  for (const Dialog& d : dialogs)
    if (d.id == id) return &d;
  return nullptr;
}

const std::vector<std::string>& TeacherDialogs::musicFields() {
  static const std::vector<std::string> kFields{"GuitarBgSound", "DanceBgSound", "ExerciseBgSound"};
  return kFields;
}

// The teacher numbers an entry may use; the gaps are real, so 5 or 11 is refused although it lies
// between valid numbers.
const std::vector<int>& TeacherDialogs::teachers() {
  static const std::vector<int> kTeachers{1, 2, 3, 4, 6, 7, 8, 9, 10, 17, 18, 20};
  return kTeachers;
}

TeacherDialogs::Table TeacherDialogs::parse(const std::string& textIn, const std::string& source) {
  Table t;
  json doc = eng::JsonText::parse(textIn);
  if (doc.is_discarded()) {
    t.error = source + ": not valid JSON";
    return t;
  }
  // For a document that is not an object this is just the end iterator; the is_object test in the
  // next condition comes first and rejects it.
  auto dialogs = doc.is_object() ? doc.find("dialogs") : doc.end();
  if (!doc.is_object() || dialogs == doc.end() || !dialogs->is_array()) {
    t.error = source + ": expected an object with a \"dialogs\" list";
    return t;
  }
  for (size_t i = 0; i < dialogs->size(); ++i) {
    try {
      Dialog d = parseDialog((*dialogs)[i]);
      // Ids must be unique, because find returns the first match and a second entry could never be
      // reached. The test runs before the entry is added, or it would find itself.
      if (t.find(d.id)) throw EntryError{"dialog '" + d.id + "': listed twice"};
      t.dialogs.push_back(std::move(d));
    } catch (const EntryError& e) {
      // Drops the good entries read so far, so a caller that overlooks the error gets an empty
      // table and not part of one. An empty "dialogs" list, in contrast, is no error.
      t.dialogs.clear();
      t.error = source + ": entry " + std::to_string(i) + ": " + e.what;
      return t;
    }
  }
  return t;
}

TeacherDialogs::Table TeacherDialogs::load(const std::filesystem::path& file) {
  std::optional<std::string> textIn = eng::readTextFile(file);
  if (!textIn) {
    Table t;
    t.error = file.string() + ": cannot read the dialog table";
    return t;
  }
  return parse(*textIn, file.string());
}

// Returns the first problem found, or an empty string when there is none. Words are checked before
// the dialogs played by levels, so a missing string hides an unlisted dialog until it is mended.
std::string TeacherDialogs::check(const Table& t, const std::string& file,
                                  const std::map<std::string, std::string>& strings,
                                  const std::vector<std::string>& dialogsPlayed) {
  for (const Dialog& d : t.dialogs) {
    std::vector<std::string> keys = d.lines;
    // Welcome lines that replace the usual one at some level need words as well, so they join the
    // dialog's own keys.
    for (const auto& [level, change] : d.byLevel)
      if (!change.welcome.empty()) keys.push_back(change.welcome);
    for (const std::string& k : keys)
      if (!strings.count(k))
        return file + ": dialog '" + d.id + "': line '" + k + "' has no words in strings.json";
  }
  // An empty name in `dialogsPlayed` is skipped and needs no entry in the table.
  for (const std::string& name : dialogsPlayed)
    if (!name.empty() && !t.find(name))
      return file + ": dialog '" + name + "' is played by a level but not listed";
  return "";
}

}  // namespace game
