#pragma once
// Which clip a character plays for the Animator state its components set, read from
// a JSON table (by default <assets>/data/animations.json):
//
//   { "idle": "idle", "blink": "blink", "mouth": "Mouth_Smile",
//     "rules": [ {"when": "Lose", "clip": "slump", "mouth": "Mouth_Frown"},
//                {"when": "Speed>0.05", "clip": "run"}, ... ],
//     "still": ["stop", "Idle"] }
//
// A rule's `when` holds for a bool parameter that is set, a trigger that is pending,
// the name of the state layer 0 plays, or `Float>x` for a float parameter above x.
// The first rule that holds wins; with none, `idle` plays. `mouth` names the mouth
// node shown with that clip (default: the table's `mouth`). `still` lists the names
// that deliberately keep the idle clip. An engine service.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorParameters.h"

namespace eng {

class Animator;
class Engine;

struct ClipRule {
  std::string when;
  std::string clip;
  std::string mouth;  // empty: the table's default
};

// The table's rules: a list that takes a new version on every change (any access
// that could write), so picks know when to index them again. Versions come from one
// counter for every list, so two lists at one version hold the same rules.
class ClipRules {
 public:
  using List = std::vector<ClipRule>;
  ClipRules() = default;
  ClipRules(std::initializer_list<ClipRule> rules) : list_(rules), version_(nextVersion()) {}
  ClipRules& operator=(std::initializer_list<ClipRule> rules) {
    list_ = rules;
    version_ = nextVersion();
    return *this;
  }

  size_t size() const { return list_.size(); }
  bool empty() const { return list_.empty(); }
  const ClipRule& operator[](size_t i) const { return list_[i]; }
  List::const_iterator begin() const { return list_.begin(); }
  List::const_iterator end() const { return list_.end(); }

  ClipRule& operator[](size_t i) { return edit()[i]; }
  List::iterator begin() { return edit().begin(); }
  List::iterator end() { return edit().end(); }
  void push_back(ClipRule r) { edit().push_back(std::move(r)); }
  List::iterator insert(List::const_iterator at, ClipRule r) { return edit().insert(at, std::move(r)); }
  void clear() { edit().clear(); }

  uint64_t version() const { return version_; }

 private:
  static uint64_t nextVersion();
  List& edit() {
    version_ = nextVersion();
    return list_;
  }

  List list_;
  uint64_t version_ = 0;
};

class AnimationTable {
 public:
  AnimationTable() = default;
  explicit AnimationTable(Engine& engine);

  // Reads a table; on failure answers nullopt and puts a one-line reason in `error`.
  static std::optional<AnimationTable> parse(std::string_view json, std::string& error);
  static std::optional<AnimationTable> load(const std::filesystem::path& file, std::string& error);

  std::string idle = "idle";
  std::string blink = "blink";
  std::string mouth = "Mouth_Smile";
  ClipRules rules;
  std::vector<std::string> still;

  // The rule that holds for this animator now, or null (idle).
  const ClipRule* pick(const Animator& a) const;
  // Whether a parameter or state name has a rule or is listed as still.
  bool covers(std::string_view name) const;
  // Every clip name the table can ask for (idle and blink included).
  std::vector<std::string> clips() const;

 private:
  // What one rule found among the animator's parameters on this pick.
  struct Seen {
    bool present = false;
    AnimatorParameterType type = AnimatorParameterType::Float;
    double value = 0;
  };
  struct Reading {
    std::optional<float> above;  // a `Float>x` rule's x
    std::string parameter;       // the name it reads
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  // The rules by the parameter each reads, so a pick goes once over the animator's few
  // parameters instead of looking each rule's name up. Rebuilt when the rules change.
  void indexRules() const;

  mutable uint64_t indexedVersion_ = ~uint64_t(0);
  mutable std::vector<Reading> readings_;
  mutable std::unordered_map<std::string, std::vector<size_t>, NameHash, std::equal_to<>> rulesReading_;
  mutable std::vector<Seen> seen_;
};

}  // namespace eng
