#include "director/AssetsRoot.h"

#include "engine/platform/AssetPlaces.h"

namespace game {

std::filesystem::path AssetsRoot::find() { return eng::assetsRoot(); }

}  // namespace game
