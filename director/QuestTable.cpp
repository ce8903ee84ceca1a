/*
 * Turns the quest file's text into rows, or into a single error line. The load step reads the file
 * and passes its text to parse, which checks the outer shape and then each row in order. The
 * helpers throw RowError for a bad field, and parse catches it and adds the source and row number.
 */
#include "director/QuestTable.h"
#include "engine/core/TextFile.h"
#include "engine/json/JsonText.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace game {

namespace {

using nlohmann::json;

// Holds only the local reason; callers add the place, as in "quests.json: row 2: target 0: missing
// 'target'".
struct RowError {
  std::string what;
};

// A missing optional field gives empty text, but a value of the wrong type is an error even when
// the field is optional.
std::string textField(const json& obj, const char* key, bool required) {
  auto it = obj.find(key);
  if (it == obj.end()) {
    if (required) throw RowError{std::string("missing '") + key + "'"};
    return {};
  }
  if (!it->is_string()) throw RowError{std::string("'") + key + "' must be text"};
  return it->get<std::string>();
}

// A missing flag means false; 0, 1 or "true" in quotes is rejected.
bool flagField(const json& obj, const char* key) {
  auto it = obj.find(key);
  if (it == obj.end()) return false;
  if (!it->is_boolean()) throw RowError{std::string("'") + key + "' must be true or false"};
  return it->get<bool>();
}

Quests::Kill parseTarget(const json& entry, size_t index) {
  const std::string where = "target " + std::to_string(index) + ": ";
  if (!entry.is_object()) throw RowError{where + "must be an object"};
  Quests::Kill k;
  try {
    k.name = textField(entry, "name", false);
    k.target = textField(entry, "target", true);
  } catch (const RowError& e) {
    throw RowError{where + e.what};
  }
  if (k.target.empty()) throw RowError{where + "'target' is empty"};
  auto amount = entry.find("amount");
  // The type is tested first because get would throw a JSON exception that parse does not catch.
  // The upper limit of 1000000 keeps the later conversion to int in range.
  if (amount == entry.end() || !amount->is_number_integer() || amount->get<long long>() < 1 ||
      amount->get<long long>() > 1000000)
    throw RowError{where + "'amount' must be a whole number of at least 1"};
  k.amount = amount->get<int>();
  return k;
}

Quests::AllQuests parseRow(const json& row, size_t index) {
  if (!row.is_object()) throw RowError{"must be an object"};
  auto level = row.find("level");
  // Quests looks rows up by position, so a row at index 3 marked level 4 is refused.
  if (level == row.end() || !level->is_number_integer() ||
      level->get<long long>() != static_cast<long long>(index))
    throw RowError{"'level' must be " + std::to_string(index) + " (rows are in level order)"};
  Quests::AllQuests q;
  q.name = textField(row, "name", false);
  q.statement = textField(row, "statement", true);
  if (q.statement.empty()) throw RowError{"'statement' is empty"};
  q.kill = flagField(row, "kill");
  q.reach = flagField(row, "reach");
  q.eat = flagField(row, "eat");
  auto targets = row.find("targets");
  if (targets == row.end() || !targets->is_array() || targets->empty())
    throw RowError{"'targets' must be a non-empty list"};
  for (size_t i = 0; i < targets->size(); ++i) q.targets.push_back(parseTarget((*targets)[i], i));
  return q;
}

}  // namespace

QuestTable::Result QuestTable::parse(const std::string& text, const std::string& source) {
  Result result;
  json doc = eng::JsonText::parse(text);
  if (doc.is_discarded()) {
    result.error = source + ": not valid JSON";
    return result;
  }
  auto quests = doc.is_object() ? doc.find("quests") : doc.end();
  // The object test comes first, so the iterator is compared only when it came from find.
  if (!doc.is_object() || quests == doc.end() || !quests->is_array()) {
    result.error = source + ": expected an object with a \"quests\" list";
    return result;
  }
  for (size_t i = 0; i < quests->size(); ++i) {
    try {
      result.rows.push_back(parseRow((*quests)[i], i));
    } catch (const RowError& e) {
      // Rows already read are dropped, so a failed parse never returns part of a table.
      result.rows.clear();
      result.error = source + ": row " + std::to_string(i) + ": " + e.what;
      return result;
    }
  }
  return result;
}

const std::vector<std::string>& QuestTable::reportedTargets() {
  static const std::vector<std::string> kTargets{"Success", "Arrow", "pellet", "Meat"};
  return kTargets;
}

QuestTable::Result QuestTable::load(const std::filesystem::path& file) {
  std::optional<std::string> text = eng::readTextFile(file);
  // Only an unreadable file stops here; an empty one goes on to parse.
  if (!text) {
    Result r;
    r.error = file.string() + ": cannot read the quest table";
    return r;
  }
  return parse(*text, file.string());
}

}  // namespace game
