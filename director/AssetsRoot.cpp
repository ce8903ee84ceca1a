/*
 * Passes on the engine's assets folder, on which dataFile() builds its paths.
 */
#include "director/AssetsRoot.h"

#include "engine/core/Assets.h"

namespace game {

std::filesystem::path AssetsRoot::find() { return eng::assetsRoot(); }

}  // namespace game
