#pragma once
// Which on-screen controls each level shows, from assets/data/controls.json:
//
//   { "groups":     { "walk": ["Move_Turn_Joystick1", "JumpButton", ...], ... },
//     "activities": { "football": ["aim", "kick"], "walking": ["walk", "fly"], ... },
//     "levels":     ["guessing", "guessing", "quiz", ...] }
//
// A group names the control objects that come and go together ("Panel/Button" where
// a bare name is not unique: the button of that name whose parent is Panel); an
// activity lists
// the groups its play uses; "levels" gives the activity of each level number, in
// order from 0. Every group an activity lists and every activity a level names must
// exist. A level past the list plays as "walking", which shows every control.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace scenes::level {

class ControlSets {
 public:
  static constexpr const char* kFileName = "controls.json";
  static constexpr const char* kWalking = "walking";

  std::map<std::string, std::vector<std::string>> groups;
  std::map<std::string, std::vector<std::string>> activities;
  std::vector<std::string> levels;

  struct Result;
  // `source` names the table in error lines.
  static Result parse(const std::string& text, const std::string& source);
  static Result load(const std::filesystem::path& file);

  std::string activityOf(int level) const;
  // The control names a level may show, and every control name the groups know.
  std::set<std::string> allowed(int level) const;
  std::set<std::string> known() const;
};

struct ControlSets::Result {
  ControlSets sets;
  std::string error;  // empty when the table is good
  bool ok() const { return error.empty(); }
};

}  // namespace scenes::level
