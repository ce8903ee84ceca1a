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

std::optional<fs::path> assetFile(const fs::path& root, const std::string& folder, const std::string& name,
                                  const std::string& extension, std::string* why) {
  auto refuse = [&](const std::string& what) -> std::optional<fs::path> {
    if (why) *why = "asset name '" + name + "' " + what;
    return std::nullopt;
  };
  if (name.empty()) return refuse("is empty");
  if (name.find('\0') != std::string::npos) return refuse("holds a NUL byte");
  const fs::path rel(name + extension);
  if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
    return refuse("is an absolute path; assets are named inside " + (root / folder).string());
  for (const fs::path& part : rel)
    if (part == "..") return refuse("climbs out of " + (root / folder).string() + " with '..'");
  return root / folder / rel;
}

}  // namespace eng
