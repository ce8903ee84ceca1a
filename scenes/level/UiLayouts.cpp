/*
 * Reads the layouts table from JSON, checks each entry, and answers lookups by screen and element
 * name. parse turns the text into a Table and stops at the first bad entry, leaving the reason in
 * its error field. The constructor keeps that table and logs its error, if there is one. place
 * then looks entries up and falls back to a default for those it can't find.
 */
#include "scenes/level/UiLayouts.h"

#include <cmath>
#include <optional>
#include <utility>

#include "director/AssetsRoot.h"
#include "director/TableFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "scenes/level/UiKit.h"

namespace scenes::level {

namespace {

std::optional<eng::Vec2> anchorNamed(const std::string& name) {
  static const std::map<std::string, eng::Vec2> kAnchors = {
      {"TopLeft", Anchor::TopLeft},        {"Top", Anchor::Top},
      {"TopRight", Anchor::TopRight},      {"Left", Anchor::Left},
      {"Center", Anchor::Center},          {"Right", Anchor::Right},
      {"BottomLeft", Anchor::BottomLeft},  {"Bottom", Anchor::Bottom},
      {"BottomRight", Anchor::BottomRight}};
  auto it = kAnchors.find(name);
  if (it == kAnchors.end()) return std::nullopt;
  return it->second;
}

// Two finite numbers; a size's must not be negative.
std::optional<eng::Vec2> pair(const nlohmann::json& j, bool size) {
  // The element checks come after the size check, so j[0] and j[1] are read only when both exist.
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return std::nullopt;
  const eng::Vec2 v{j[0].get<float>(), j[1].get<float>()};
  // Tested after the conversion to float, since a number that is finite in the file, such as 1e39,
  // may not fit a float.
  if (!std::isfinite(v.x) || !std::isfinite(v.y) || (size && (v.x < 0 || v.y < 0))) return std::nullopt;
  return v;
}

// Returns why the entry is refused, or an empty string when it is good; only then is out written.
// The reasons start with a verb because parse puts the entry's name before them, as in
// "hud/Scorebar has an unknown field 'sise'".
std::string placeError(const nlohmann::json& j, UiLayouts::Place& out) {
  if (!j.is_object()) return "is not an object of anchor, at and size";
  // Since "at" and "size" are optional, a misspelt one would otherwise pass unnoticed and leave a
  // zero in its place.
  for (const auto& [key, value] : j.items())
    if (key != "anchor" && key != "at" && key != "size") return "has an unknown field '" + key + "'";
  std::optional<eng::Vec2> anchor = j.contains("anchor") && j["anchor"].is_string()
                                        ? anchorNamed(j["anchor"].get<std::string>())
                                        : std::nullopt;
  if (!anchor)
    return "needs an anchor: TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom or BottomRight";
  // A missing "at" means no offset; one that is present but malformed gives nullopt and is
  // refused.
  std::optional<eng::Vec2> at = j.contains("at") ? pair(j["at"], false) : eng::Vec2{};
  if (!at) return "has an 'at' that is not two numbers";
  std::optional<eng::Vec2> size = j.contains("size") ? pair(j["size"], true) : eng::Vec2{};
  if (!size) return "has a 'size' that is not two numbers of 0 or more";
  out = {*anchor, *at, *size};
  return "";
}

}  // namespace

UiLayouts::Table UiLayouts::parse(const std::string& text, const std::string& source) {
  Table t;
  const std::optional<nlohmann::json> j = game::TableFile::object(text, source, "screens", t.error);
  if (!j) return t;
  for (const auto& [screen, elements] : j->items()) {
    if (!elements.is_object()) {
      t.error = source + ": screen '" + screen + "' is not an object of elements";
      return t;
    }
    for (const auto& [name, place] : elements.items()) {
      Place p;
      if (std::string why = placeError(place, p); !why.empty()) {
        t.error = source + ": " + screen + "/" + name + " " + why;
        // Entries accepted before the bad one stay in t.screens, so a caller has to ask ok() and
        // not look at whether the table is empty.
        return t;
      }
      t.screens[screen][name] = p;
    }
  }
  return t;
}

UiLayouts::Table UiLayouts::load(const std::filesystem::path& file) {
  return game::TableFile::load<Table>(file, parse);
}

UiLayouts::UiLayouts(eng::Engine& engine) : UiLayouts(engine, load(game::AssetsRoot::dataFile(kFileName))) {}

UiLayouts::UiLayouts(eng::Engine& engine, Table table)
    : engine_(engine),
      table_(std::move(table)),
      file_(game::AssetsRoot::dataFile(kFileName).string()),
      fallback_{Anchor::Center, {}, {88, 88}} {
  if (!table_.ok()) engine_.log().write(table_.error);
}

// The reference points into table_ or at fallback_. Neither changes after construction, so it
// holds as long as this object does.
const UiLayouts::Place& UiLayouts::place(const std::string& screen, const std::string& element) {
  auto s = table_.screens.find(screen);
  if (s != table_.screens.end()) {
    auto e = s->second.find(element);
    if (e != s->second.end()) return e->second;
  }
  // insert reports true only the first time a name goes in, so an element asked for repeatedly is
  // logged once.
  if (missing_.insert(screen + "/" + element).second)
    engine_.log().write(file_ + ": no layout entry '" + screen + "/" + element + "'");
  return fallback_;
}

}  // namespace scenes::level
