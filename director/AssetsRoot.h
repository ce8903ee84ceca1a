#pragma once
// Where the game's content lives. $QUILLORA_ASSETS wins when set; otherwise the
// audio library's rule (<executable dir>/../assets) when that folder holds data/;
// otherwise the assets/ folder of the source tree this build came from, so test
// programs and the executable in a build directory find the tables without copying.

#include <filesystem>

namespace game {

class AssetsRoot {
 public:
  static std::filesystem::path find();
  static std::filesystem::path dataFile(const std::string& name) { return find() / "data" / name; }
  // The source tree's assets/ folder.
  static std::filesystem::path sourceTree();
};

}  // namespace game
