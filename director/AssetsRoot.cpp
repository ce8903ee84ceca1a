#include "director/AssetsRoot.h"

#include <cstdlib>
#include <string>

#include "engine/audio/Audio.h"

namespace game {

namespace fs = std::filesystem;

fs::path AssetsRoot::find() {
  const char* env = std::getenv("QUILLORA_ASSETS");
  if (env && *env) return fs::path(env);
  std::error_code ec;
  fs::path beside = eng::Audio::defaultAssetsRoot();
  if (beside.is_absolute() && fs::is_directory(beside / "data", ec)) return beside;
  return sourceTree();
}

fs::path AssetsRoot::sourceTree() {
  // This file sits in <source>/director/.
  return (fs::path(__FILE__).parent_path().parent_path() / "assets").lexically_normal();
}

}  // namespace game
