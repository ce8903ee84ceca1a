/*
 * Reads the table of controls from JSON text, checks it, and answers which names a level may show.
 * Parsing goes part by part, groups, activities, then levels, and stops at the first fault, so the
 * cross-references are checked only on a complete table. A lookup goes from level number to
 * activity, to its groups, to the names in them.
 */
#include "scenes/level/ControlSets.h"
#include "engine/core/TextFile.h"
#include "engine/json/JsonText.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace scenes::level {

namespace {

using nlohmann::json;

// An empty list is fine; an empty string in it is not. On a fault the names read so far are
// returned, so callers go by `error`.
std::vector<std::string> names(const json& list, const std::string& where, std::string& error) {
  std::vector<std::string> out;
  if (!list.is_array()) {
    error = where + " is not a list of names";
    return out;
  }
  for (const json& n : list) {
    if (!n.is_string() || n.get<std::string>().empty()) {
      error = where + " holds something that is not a name";
      return out;
    }
    out.push_back(n.get<std::string>());
  }
  return out;
}

std::map<std::string, std::vector<std::string>> table(const json& doc, const char* key,
                                                      const std::string& source, std::string& error) {
  std::map<std::string, std::vector<std::string>> out;
  // The contains test comes first because operator[] on a const JSON object needs the key to
  // exist.
  if (!doc.contains(key) || !doc[key].is_object()) {
    error = source + ": \"" + key + "\" is missing or not an object";
    return out;
  }
  for (const auto& [name, list] : doc[key].items()) {
    out[name] = names(list, source + ": " + key + " \"" + name + "\"", error);
    if (!error.empty()) break;
  }
  return out;
}

// Returns the first broken reference, or "" when there is none. The walking activity has to exist
// because activityOf falls back to it.
std::string checkReferences(const ControlSets& s, const std::string& source) {
  for (const auto& [activity, groups] : s.activities)
    for (const std::string& g : groups)
      if (!s.groups.count(g))
        return source + ": activity \"" + activity + "\" names unknown group \"" + g + "\"";
  for (size_t i = 0; i < s.levels.size(); ++i)
    if (!s.activities.count(s.levels[i]))
      return source + ": level " + std::to_string(i) + " names unknown activity \"" + s.levels[i] + "\"";
  if (!s.activities.count(ControlSets::kWalking))
    return source + ": activity \"" + std::string(ControlSets::kWalking) + "\" is missing";
  return "";
}

}  // namespace

ControlSets::Result ControlSets::parse(const std::string& text, const std::string& source) {
  Result r;
  json doc = eng::JsonText::parse(text);
  if (doc.is_discarded() || !doc.is_object()) {
    r.error = source + ": not a JSON object";
    return r;
  }
  r.sets.groups = table(doc, "groups", source, r.error);
  if (r.ok()) r.sets.activities = table(doc, "activities", source, r.error);
  if (r.ok()) {
    if (!doc.contains("levels"))
      r.error = source + ": \"levels\" is missing";
    else
      r.sets.levels = names(doc["levels"], source + ": levels", r.error);
  }
  if (r.ok()) r.error = checkReferences(r.sets, source);
  return r;
}

ControlSets::Result ControlSets::load(const std::filesystem::path& file) {
  std::optional<std::string> text = eng::readTextFile(file);
  if (!text) {
    Result r;
    r.error = "cannot read " + file.string();
    return r;
  }
  return parse(*text, file.string());
}

// With 10 levels listed, 9 gives levels[9], while 10 and -1 give walking.
std::string ControlSets::activityOf(int level) const {
  if (level >= 0 && size_t(level) < levels.size()) return levels[size_t(level)];
  return kWalking;
}

std::set<std::string> ControlSets::allowed(int level) const {
  std::set<std::string> out;
  auto it = activities.find(activityOf(level));
  // An activity the table lacks, as in a table left empty, holds nothing back: known() minus this
  // set is empty.
  if (it == activities.end()) return known();
  for (const std::string& g : it->second) {
    auto names = groups.find(g);
    if (names != groups.end()) out.insert(names->second.begin(), names->second.end());
  }
  return out;
}

std::set<std::string> ControlSets::known() const {
  std::set<std::string> out;
  for (const auto& [g, names] : groups) out.insert(names.begin(), names.end());
  return out;
}

}  // namespace scenes::level
