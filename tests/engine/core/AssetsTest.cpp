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

TEST(Assets, NamesFromContentResolveInsideTheirFolderOnly) {
  struct Case {
    const char* name;
    const char* expect;  // the file, or the start of the refusal
  };
  const Case cases[] = {
      {"animal_lion", "/a/images/animal_lion.bmp"},
      {"birds/robin", "/a/images/birds/robin.bmp"},
      {"odd..name", "/a/images/odd..name.bmp"},
      {"../../etc/passwd", "asset name '../../etc/passwd' climbs out of /a/images"},
      {"birds/../../secret", "asset name 'birds/../../secret' climbs out"},
      {"/etc/passwd", "asset name '/etc/passwd' is an absolute path"},
      {"", "asset name '' is empty"},
  };
  for (const auto& c : cases) {
    std::string why;
    auto file = eng::assetFile("/a", "images", c.name, ".bmp", &why);
    EXPECT_EQ(file ? file->string() : why.substr(0, std::string(c.expect).size()), c.expect) << c.name;
  }
}
