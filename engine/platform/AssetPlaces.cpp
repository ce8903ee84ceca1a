/*
 * Builds the ordered list of candidate asset folders, partly from compile-time macros, and
 * resolves the asset root by searching it afresh on each call.
 */
#include "engine/platform/AssetPlaces.h"

#include "engine/platform/ProgramDir.h"

namespace eng {

namespace fs = std::filesystem;

std::vector<fs::path> assetPlaces() {
  std::vector<fs::path> places;
  const fs::path dir = programDir();
  // An empty program folder would turn both entries into paths relative to the working directory.
  if (!dir.empty()) {
    places.push_back(dir / ".." / "share" / "quillora");
    places.push_back(dir / "assets");
  }
#ifdef QUILLORA_SOURCE_ASSETS
  places.push_back(fs::path(QUILLORA_SOURCE_ASSETS));
#endif
#ifdef QUILLORA_INSTALL_DATA
  places.push_back(fs::path(QUILLORA_INSTALL_DATA));
#endif
  return places;
}

AssetSearch searchAssets() { return findAssets(assetPlaces()); }

fs::path assetsRoot() {
  AssetSearch search = searchAssets();
  return search.found ? *search.found : fs::path("assets");
}

}  // namespace eng
