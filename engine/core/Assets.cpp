#include "engine/core/Assets.h"

#include <cstdlib>

namespace eng {

namespace fs = std::filesystem;

fs::path assetsRoot() {
  const char* env = std::getenv("QUILLORA_ASSETS");
  if (env && *env) return fs::path(env);
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
      fs::path candidate = dir / "assets";
      if (fs::is_directory(candidate / "data", ec)) return candidate;
    }
  }
#ifdef QUILLORA_SOURCE_ASSETS
  if (fs::is_directory(QUILLORA_SOURCE_ASSETS, ec)) return fs::path(QUILLORA_SOURCE_ASSETS);
#endif
  return fs::path("assets");
}

}  // namespace eng
