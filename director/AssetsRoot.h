#pragma once
// The game's content tables: files under <assets>/data, with the assets folder found
// by the engine's one rule (eng::assetsRoot).

#include <filesystem>
#include <string>

namespace game {

class AssetsRoot {
 public:
  static std::filesystem::path find();
  static std::filesystem::path dataFile(const std::string& name) { return find() / "data" / name; }
};

}  // namespace game
