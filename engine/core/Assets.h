#pragma once
// Choosing the game's assets folder (data tables, sounds, images, fonts) from a list
// of candidate places: $QUILLORA_ASSETS when it is set, else the first place that
// holds a data/ folder. Which places to try is the platform's business
// (engine/platform/AssetPlaces.h); this is the rule, kept free of any device.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct AssetSearch {
  std::optional<std::filesystem::path> found;
  std::vector<std::filesystem::path> searched;  // in the order tried

  // One line naming every place tried, for when nothing was found.
  std::string missingMessage() const;
};

AssetSearch findAssets(const std::vector<std::filesystem::path>& places);

}  // namespace eng
