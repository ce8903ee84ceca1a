// [platform] Where this program looks for its assets: an installed tree beside the
// program first, the configured install folder, then the build's source tree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Assets.h"
#include "engine/platform/AssetPlaces.h"

namespace fs = std::filesystem;

TEST(AssetPlaces, AnInstalledTreeBesideTheProgramComesFirst) {
  const auto places = eng::assetPlaces();
  ASSERT_FALSE(places.empty());
  // This test program's folder: .../share/quillora above it is an installed tree.
  EXPECT_EQ(places.front().filename(), "quillora");
  EXPECT_EQ(places.front().parent_path().filename(), "share");
}

TEST(AssetPlaces, TheBuildTreeFindsTheSourceAssets) {
  const char* saved = std::getenv("QUILLORA_ASSETS");
  std::string keep = saved ? saved : "";
  unsetenv("QUILLORA_ASSETS");
  const auto search = eng::searchAssets();
  const fs::path root = eng::assetsRoot();
  if (saved) setenv("QUILLORA_ASSETS", keep.c_str(), 1);
  ASSERT_TRUE(search.found) << search.missingMessage();
  EXPECT_EQ(root, *search.found);
  EXPECT_TRUE(fs::is_regular_file(*search.found / "data" / "quests.json")) << *search.found;
}
