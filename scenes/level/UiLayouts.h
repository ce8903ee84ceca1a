#pragma once
// Where the HUD's and the front-end screens' elements sit, as data
// (assets/data/layouts.json): per screen, each element named with its anchor point
// on the parent, its offset from it and its size, in 1280x720 reference units:
//   { "hud": { "Scorebar": { "anchor": "TopLeft", "at": [20, 20], "size": [220, 64] } } }
// Anchors: TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom,
// BottomRight. The table is read once per run (engine.service<UiLayouts>()); the
// start-up check refuses a malformed file with one line naming file and entry, and
// an element the table lacks is said once in the log and put at the centre, 88 units
// square, so a gap shows on screen and in the log.

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/core/Math.h"

namespace eng {
class Engine;
}

namespace scenes::level {

class UiLayouts {
 public:
  static constexpr const char* kFileName = "layouts.json";

  struct Place {
    eng::Vec2 anchor;
    eng::Vec2 position;
    eng::Vec2 size;
  };
  struct Table {
    std::map<std::string, std::map<std::string, Place>> screens;
    std::string error;
    bool ok() const { return error.empty(); }
  };
  static Table parse(const std::string& text, const std::string& source);
  static Table load(const std::filesystem::path& file);

  explicit UiLayouts(eng::Engine& engine);
  // On a table already read (the start-up check's), so the file is read once a run.
  UiLayouts(eng::Engine& engine, Table table);

  const Place& place(const std::string& screen, const std::string& element);

 private:
  eng::Engine& engine_;
  Table table_;
  std::string file_;
  Place fallback_;
  std::set<std::string> missing_;
};

}  // namespace scenes::level
