#pragma once
// The game's assets folder (data tables, sounds, images, fonts).
//
// assetsRoot() is $QUILLORA_ASSETS when that is set, else the first of the platform's
// places that holds a data/ folder (engine/platform/AssetPlaces.h lists them: beside
// the program, the source tree of a build, the install data folder), else "assets".
// The platform library defines it: the program's own folder is the platform's to know.
// findAssets() is the rule itself, over any list of places.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

std::filesystem::path assetsRoot();

struct AssetSearch {
  std::optional<std::filesystem::path> found;
  std::vector<std::filesystem::path> searched;  // in the order tried

  // One line naming every place tried, for when nothing was found.
  std::string missingMessage() const;
};

AssetSearch findAssets(const std::vector<std::filesystem::path>& places);

// The file of an asset named by content ("animal_lion" in "images" with ".bmp"),
// kept inside <root>/<folder>: a name that is empty, absolute, or climbs out with
// ".." gives nullopt and `why` says so.
std::optional<std::filesystem::path> assetFile(const std::filesystem::path& root, const std::string& folder,
                                               const std::string& name, const std::string& extension,
                                               std::string* why = nullptr);

}  // namespace eng
