#pragma once
// Where the game's assets folder (data tables, sounds, images) is found:
// $QUILLORA_ASSETS, else an "assets" folder beside or above the executable's folder,
// else the source tree's assets folder this build was made from, else "./assets".

#include <filesystem>

namespace eng {

std::filesystem::path assetsRoot();

}  // namespace eng
