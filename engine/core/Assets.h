#pragma once
// Where the game's assets folder (data tables, sounds, images) is found:
// $QUILLORA_ASSETS, else an "assets" folder beside or above the executable's folder,
// else the source tree's assets folder this build was made from, else "./assets".

#include <filesystem>
#include <optional>
#include <string>

namespace eng {

std::filesystem::path assetsRoot();

// The file of an asset named by content ("animal_lion" in "images" with ".bmp"),
// kept inside <root>/<folder>: a name that is empty, absolute, or climbs out with
// ".." gives nullopt and `why` says so.
std::optional<std::filesystem::path> assetFile(const std::filesystem::path& root, const std::string& folder,
                                               const std::string& name, const std::string& extension,
                                               std::string* why = nullptr);

}  // namespace eng
