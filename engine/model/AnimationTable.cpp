/*
 * Turns a JSON table into clip rules and finds the first rule that holds for an animator. Parsing
 * fills a fresh table, so a failed load leaves the built-in defaults in place. A pick first
 * indexes the rules again if their version moved, then marks in one pass over the animator's
 * parameters which rules found theirs, and last walks the rules in order. The const pick writes
 * the mutable index and marks, so one table must not be picked from on two threads at once.
 */
#include "engine/model/AnimationTable.h"

#include <atomic>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/anim/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TextFile.h"

namespace eng {

AnimationTable::AnimationTable(Engine& engine) {
  const std::filesystem::path file = assetsRoot() / "data" / "animations.json";
  std::string error;
  if (auto t = load(file, error))
    *this = std::move(*t);
  else
    engine.log().write("Animation table not loaded: " + file.string() + ": " + error);
}

std::optional<AnimationTable> AnimationTable::load(const std::filesystem::path& file, std::string& error) {
  std::optional<std::string> text = eng::readTextFile(file);
  if (!text) {
    error = "cannot read the file";
    return std::nullopt;
  }
  return parse(*text, error);
}

std::optional<AnimationTable> AnimationTable::parse(std::string_view text, std::string& error) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  AnimationTable t;
  auto str = [&](const char* key, std::string& out) {
    // Asks contains first because operator[] on a non-const json adds a null for a missing key. An
    // absent key keeps the default and counts as success.
    if (!j.contains(key)) return true;
    if (!j[key].is_string()) return false;
    out = j[key].get<std::string>();
    return true;
  };
  if (!str("idle", t.idle) || !str("blink", t.blink) || !str("mouth", t.mouth)) {
    error = "idle, blink and mouth must be texts";
    return std::nullopt;
  }
  if (j.contains("rules")) {
    if (!j["rules"].is_array()) {
      error = "rules must be a list";
      return std::nullopt;
    }
    for (size_t i = 0; i < j["rules"].size(); ++i) {
      const auto& r = j["rules"][i];
      // The order matters: operator[] on a const json requires the key to be there, so each
      // contains comes before its read. One bad rule refuses the whole table.
      if (!r.is_object() || !r.contains("when") || !r["when"].is_string() || !r.contains("clip") ||
          !r["clip"].is_string() || (r.contains("mouth") && !r["mouth"].is_string())) {
        error = "rule " + std::to_string(i) + " needs texts when and clip";
        return std::nullopt;
      }
      t.rules.push_back({r["when"].get<std::string>(), r["clip"].get<std::string>(), r.value("mouth", "")});
    }
  }
  if (j.contains("still")) {
    if (!j["still"].is_array()) {
      error = "still must be a list";
      return std::nullopt;
    }
    for (const auto& s : j["still"])
      if (s.is_string()) t.still.push_back(s.get<std::string>());
  }
  return t;
}

namespace {

// "Speed>0.05" -> ("Speed", 0.05); other texts -> nullopt.
std::optional<std::pair<std::string_view, float>> threshold(std::string_view when) {
  size_t gt = when.find('>');
  if (gt == std::string_view::npos) return std::nullopt;
  float v = 0;
  // from_chars skips no spaces, so "Speed> 0.05" gives nullopt and is then treated as a plain
  // name.
  auto [end, ec] = std::from_chars(when.data() + gt + 1, when.data() + when.size(), v);
  if (ec != std::errc()) return std::nullopt;
  return std::pair{when.substr(0, gt), v};
}

}  // namespace

uint64_t ClipRules::nextVersion() {
  // Counts from 1, which leaves 0 to default-built lists that nothing has touched.
  static std::atomic<uint64_t> counter{0};
  return ++counter;
}

void AnimationTable::indexRules() const {
  indexedVersion_ = rules.version();
  readings_.clear();
  rulesReading_.clear();
  for (size_t i = 0; i < rules.size(); ++i) {
    // Rules "Lose", "Speed>0.05", "Speed>3" index as Lose: 0 and Speed: 1, 2, while readings_[i]
    // and seen_[i] stay parallel to rules[i].
    const std::string& when = rules[i].when;
    Reading r;
    if (auto th = threshold(when)) {
      r.above = th->second;
      r.parameter = std::string(th->first);
    } else {
      r.parameter = when;
    }
    // Must come before the move below, which takes r.parameter away.
    rulesReading_[r.parameter].push_back(i);
    readings_.push_back(std::move(r));
  }
  seen_.assign(rules.size(), Seen{});
}

// A rule holds for a set bool or a pending trigger of its name, a float of its name
// above its threshold, or else when layer 0 plays the state of its name.
const ClipRule* AnimationTable::pick(const Animator& a) const {
  if (indexedVersion_ != rules.version()) indexRules();
  // Clears the last pick's marks, or a parameter this animator lacks would still count as present.
  std::fill(seen_.begin(), seen_.end(), Seen{});
  a.parameters().forEach([&](const std::string& name, AnimatorParameterType type, double value) {
    auto it = rulesReading_.find(name);
    if (it == rulesReading_.end()) return;
    for (size_t i : it->second) seen_[i] = {true, type, value};
  });
  const std::string* state = nullptr;  // asked once, when a rule first needs it
  for (size_t i = 0; i < rules.size(); ++i) {
    const Seen& s = seen_[i];
    // Compares as float and strictly: a Speed of exactly 0.05f is not above 0.05. The continue
    // keeps a threshold rule from being tried as a state name.
    if (const std::optional<float>& above = readings_[i].above) {
      if (s.present && s.type == AnimatorParameterType::Float && float(s.value) > *above) return &rules[i];
      continue;
    }
    if (s.present && (s.type == AnimatorParameterType::Bool || s.type == AnimatorParameterType::Trigger) &&
        s.value != 0)
      return &rules[i];
    if (!state) state = &a.stateName(0);
    if (*state == rules[i].when) return &rules[i];
  }
  return nullptr;
}

bool AnimationTable::covers(std::string_view name) const {
  for (const ClipRule& r : rules) {
    // Reads the rules directly, without the index: "Speed>0.05" covers both "Speed" and its own
    // full text.
    auto th = threshold(r.when);
    if (r.when == name || (th && th->first == name)) return true;
  }
  for (const std::string& s : still)
    if (s == name) return true;
  return false;
}

std::vector<std::string> AnimationTable::clips() const {
  std::vector<std::string> out{idle, blink};
  for (const ClipRule& r : rules)
    if (std::find(out.begin(), out.end(), r.clip) == out.end()) out.push_back(r.clip);
  return out;
}

}  // namespace eng
