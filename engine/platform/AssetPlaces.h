#pragma once
// Where this program looks for its assets, in order (engine/core/Assets.h has the
// rule that picks one, and declares assetsRoot(), defined here):
//  1. <program dir>/../share/quillora   an installed tree, wherever its prefix was moved
//  2. <program dir>/assets              assets copied beside the program
//  3. the source tree's assets folder   a build tree (the tests run from there), so a
//                                       developer's build never reads an older install
//  4. <install data dir>/quillora       the prefix this build was configured to install to
// The program dir is programDir() (engine/platform/ProgramDir.h).

#include <filesystem>
#include <vector>

#include "engine/core/Assets.h"

namespace eng {

std::vector<std::filesystem::path> assetPlaces();
// The search over assetPlaces(). assetsRoot() answers its folder, or "assets"
// (relative to the working directory) when none was found; the program reports
// searchAssets().missingMessage() then.
AssetSearch searchAssets();

}  // namespace eng
