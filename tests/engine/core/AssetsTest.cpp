// [core] Finding the assets folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Assets.h"

TEST(Assets, EnvironmentFirstThenAFolderHoldingTheDataTables) {
  const char* saved = std::getenv("QUILLORA_ASSETS");
  std::string keep = saved ? saved : "";
  setenv("QUILLORA_ASSETS", "/opt/quillora/assets", 1);
  EXPECT_EQ(eng::assetsRoot(), "/opt/quillora/assets");
  unsetenv("QUILLORA_ASSETS");
  // The test runs from the build tree: the search climbs to the source tree's assets.
  EXPECT_TRUE(std::filesystem::is_directory(eng::assetsRoot() / "data")) << eng::assetsRoot();
  if (saved) setenv("QUILLORA_ASSETS", keep.c_str(), 1);
}
