/*
 * Loads the UI texts and answers lookups by key, with format() filling named places on top of
 * get(). A table with an error is logged once at construction and still serves the entries it
 * holds. setMode() rewrites the table's texts in place from a saved copy, so get() need not know
 * the mode.
 */
#include "director/UiStrings.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "director/AssetsRoot.h"
#include "director/TableFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

UiStrings::Table UiStrings::parse(const std::string& text, const std::string& source) {
  Table t;
  const std::optional<nlohmann::json> j = TableFile::object(text, source, "UI strings", t.error);
  if (!j) return t;
  for (const auto& [key, value] : j->items()) {
    if (!value.is_string()) {
      t.error = source + ": UI string '" + key + "' is not a text";
      return t;
    }
    t.byKey[key] = value.get<std::string>();
  }
  return t;
}

UiStrings::Table UiStrings::load(const std::filesystem::path& file) {
  return TableFile::load<Table>(file, parse);
}

UiStrings::UiStrings(eng::Engine& engine) : UiStrings(engine, load(AssetsRoot::dataFile(kFileName))) {}

UiStrings::UiStrings(eng::Engine& engine, Table table) : engine_(engine), table_(std::move(table)) {
  if (!table_.ok()) engine_.log().write(table_.error);
}

std::string UiStrings::lengthen(const std::string& text) {
  // Letters outside "{name}" places, in the order they are doubled: vowels first.
  std::vector<size_t> vowels, others;
  size_t letters = 0;
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '{') ++depth;
    // Taken before a closing brace lowers the depth, so neither brace of a place adds to the
    // letter count.
    const bool inPlace = depth > 0;
    if (c == '}' && depth > 0) --depth;
    if (inPlace) continue;
    if ((c & 0xC0) != 0x80) ++letters;  // one per character, not per UTF-8 byte
    if (std::isalpha(c)) (std::strchr("aeiouAEIOU", c) ? vowels : others).push_back(i);
  }
  std::vector<size_t> order = vowels;
  order.insert(order.end(), others.begin(), others.end());
  // "Play" counts 4, so extra is (8 + 4) / 5 = 2: the vowel a and then P are doubled, giving
  // "[PPlaay]".
  const size_t extra = (letters * 2 + 4) / 5;  // 40 %, rounded up
  std::set<size_t> doubled(order.begin(), order.begin() + long(std::min(extra, order.size())));
  std::string out(1, kLongOpen);
  for (size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (doubled.count(i)) out += text[i];
  }
  // A text of few letters pads the rest at its end.
  if (extra > order.size()) out.append(extra - order.size(), 'x');
  return out + kLongClose;
}

// Text is kept only at depth 0, so "a[b[c]]d" gives "ad"; a closing mark with no open one stays as
// text.
std::string UiStrings::unmarked(const std::string& shown) {
  std::string out;
  int depth = 0;
  for (char c : shown) {
    if (c == kLongOpen) {
      ++depth;
    } else if (c == kLongClose && depth > 0) {
      --depth;
    } else if (depth == 0) {
      out += c;
    }
  }
  return out;
}

void UiStrings::setMode(Mode mode) {
  // Copied at the first switch, while the table still holds the texts as read; later switches
  // rebuild from it, so no text is lengthened twice.
  if (shipped_.empty()) shipped_ = table_.byKey;
  mode_ = mode;
  for (auto& [key, text] : table_.byKey) text = mode == Mode::Long ? lengthen(shipped_[key]) : shipped_[key];
}

const std::string& UiStrings::get(const std::string& key) {
  auto it = table_.byKey.find(key);
  if (it != table_.byKey.end()) return it->second;
  if (missing_.insert(key).second) engine_.log().write("No UI string for key '" + key + "'");
  // The key's copy in the set is returned because set elements do not move, so the reference
  // outlives later misses.
  return *missing_.find(key);
}

std::string UiStrings::format(const std::string& key, const std::map<std::string, std::string>& values) {
  std::string out = get(key);
  for (const auto& [name, value] : values) {
    const std::string place = "{" + name + "}";
    // The search resumes after the inserted value, so a value that contains its own place cannot
    // loop forever.
    for (size_t at = out.find(place); at != std::string::npos; at = out.find(place, at + value.size()))
      out.replace(at, place.size(), value);
  }
  return out;
}

const std::string& uiText(eng::Engine& engine, const std::string& key) {
  return engine.service<UiStrings>().get(key);
}

}  // namespace game
