/*
 * Picks the assets folder from an override or a list of candidates, and turns content names into
 * paths below it. The path check works on the text of the name alone and does not ask whether the
 * file exists.
 */
#include "engine/core/Assets.h"

#include <cstdlib>

namespace eng {

namespace fs = std::filesystem;

std::string AssetSearch::missingMessage() const {
  std::string line = "no assets folder (one holding data/) found; searched";
  const char* sep = " ";
  for (const fs::path& p : searched) {
    line += sep + p.string();
    sep = ", ";
  }
  return line + "; set QUILLORA_ASSETS to choose one";
}

AssetSearch findAssets(const std::vector<fs::path>& places) {
  AssetSearch search;
  const char* env = std::getenv("QUILLORA_ASSETS");
  // An empty variable counts as unset. A set one wins outright, without a check for data/, so a
  // mistyped folder is not silently replaced by another place.
  if (env && *env) {
    search.found = fs::path(env);
    search.searched.push_back(*search.found);
    return search;
  }
  std::error_code ec;
  for (const fs::path& place : places) {
    if (place.empty()) continue;
    search.searched.push_back(place);
    // The error code form does not throw; a place that cannot be examined is passed over like a
    // missing one.
    if (fs::is_directory(place / "data", ec)) {
      search.found = place.lexically_normal();
      return search;
    }
  }
  return search;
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
  // Joining an absolute path with / would discard root and folder altogether.
  if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
    return refuse("is an absolute path; assets are named inside " + (root / folder).string());
  // Compared part by part, so "a..b" passes while "x/../y" is refused even though it would stay
  // inside.
  for (const fs::path& part : rel)
    if (part == "..") return refuse("climbs out of " + (root / folder).string() + " with '..'");
  return root / folder / rel;
}

}  // namespace eng
