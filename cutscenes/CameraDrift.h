#pragma once
// Slow camera motion for an intro's view: while its camera object is on, the camera
// glides from where it was placed to `to` (both in its parent's frame) over `seconds`
// of game time, easing in and out, always facing `lookAt` (parent's frame). Each
// time the camera is switched on it starts again from its placed spot, so a replayed
// intro moves the same way. The motion never changes how long a shot lasts.
//
// The drifts of the intro views are content: assets/data/intro_cameras.json,
//   { "<camera list name>": [ { "to": [x, y, z], "look": [x, y, z], "seconds": 4 }, ... ] }
// one entry per camera of the list, in order (loadTable; a malformed table gives one
// error line naming the file and the entry).

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class CameraDrift : public eng::Component {
 public:
  struct Shot {
    eng::Vec3 to;
    eng::Vec3 look;
    double seconds = 4;
  };
  struct Table {
    std::map<std::string, std::vector<Shot>> lists;
    std::string error;
    bool ok() const { return error.empty(); }
  };
  static constexpr const char* kFileName = "intro_cameras.json";
  static Table parseTable(const std::string& text, const std::string& source);
  static Table loadTable(const std::filesystem::path& file);

  eng::Vec3 from;
  eng::Vec3 to;
  eng::Vec3 lookAt;
  double seconds = 4;

  // Takes the camera's placed spot as the start of its motion. Without a shot the
  // camera does not move.
  void setShot(const Shot& shot);

  void onEnable() override;
  void update() override;

 private:
  void place(double t);
  double elapsed_ = 0;
  bool hasShot_ = false;
};

}  // namespace game
