#include "director/UiStrings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "director/AssetsRoot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TextFile.h"

namespace game {

UiStrings::Table UiStrings::parse(const std::string& text, const std::string& source) {
  Table t;
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    t.error = source + ": not a JSON object of UI strings";
    return t;
  }
  for (const auto& [key, value] : j.items()) {
    if (!value.is_string()) {
      t.error = source + ": UI string '" + key + "' is not a text";
      return t;
    }
    t.byKey[key] = value.get<std::string>();
  }
  return t;
}

UiStrings::Table UiStrings::load(const std::filesystem::path& file) {
  std::optional<std::string> text = eng::readTextFile(file);
  if (!text) {
    Table bad;
    bad.error = file.string() + ": cannot be read";
    return bad;
  }
  return parse(*text, file.string());
}

UiStrings::UiStrings(eng::Engine& engine) : engine_(engine), table_(load(AssetsRoot::dataFile(kFileName))) {
  if (!table_.ok()) engine_.log().write(table_.error);
}

const std::string& UiStrings::get(const std::string& key) {
  auto it = table_.byKey.find(key);
  if (it != table_.byKey.end()) return it->second;
  if (missing_.insert(key).second) engine_.log().write("No UI string for key '" + key + "'");
  return *missing_.find(key);
}

std::string UiStrings::format(const std::string& key, const std::map<std::string, std::string>& values) {
  std::string out = get(key);
  for (const auto& [name, value] : values) {
    const std::string place = "{" + name + "}";
    for (size_t at = out.find(place); at != std::string::npos; at = out.find(place, at + value.size()))
      out.replace(at, place.size(), value);
  }
  return out;
}

const std::string& uiText(eng::Engine& engine, const std::string& key) { return engine.service<UiStrings>().get(key); }

}  // namespace game
