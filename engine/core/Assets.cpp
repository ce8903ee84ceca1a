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
  if (env && *env) {
    search.found = fs::path(env);
    search.searched.push_back(*search.found);
    return search;
  }
  std::error_code ec;
  for (const fs::path& place : places) {
    if (place.empty()) continue;
    search.searched.push_back(place);
    if (fs::is_directory(place / "data", ec)) {
      search.found = place.lexically_normal();
      return search;
    }
  }
  return search;
}

}  // namespace eng
