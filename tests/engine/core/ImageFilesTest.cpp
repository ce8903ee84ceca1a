// How a picture's name finds its file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/ImageFiles.h"

namespace {

namespace fs = std::filesystem;

// The tests lay out a small tree of one-byte files in a temporary folder and check which path
// ImageFiles::resolve returns for a kind and a bare name. SetUp rebuilds the tree for each test
// and TearDown deletes it. The files hold no real picture, so the answers rest on folders, names
// and extensions.
class ImageFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("quillora_imagefiles_" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (const char* f : {"images/ui/button.png", "images/ui/both.png", "images/both.png", "images/cat.png",
                          "images/old.bmp", "textures/wood.png"}) {
      fs::create_directories((root / f).parent_path());
      std::ofstream(root / f) << "x";
    }
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(ImageFilesTest, SpritesLookInUiThenImagesAndTexturesInTextures) {
  using eng::ImageFiles;
  using eng::ImageKind;
  EXPECT_EQ(ImageFiles::resolve(root, ImageKind::Sprite, "button"), root / "images/ui/button.png");
  EXPECT_EQ(ImageFiles::resolve(root, ImageKind::Sprite, "both"), root / "images/ui/both.png");
  EXPECT_EQ(ImageFiles::resolve(root, ImageKind::Sprite, "cat"), root / "images/cat.png");
  EXPECT_EQ(ImageFiles::resolve(root, ImageKind::Sprite, "old"), root / "images/old.bmp");
  EXPECT_EQ(ImageFiles::resolve(root, ImageKind::Texture, "wood"), root / "textures/wood.png");
  // The file exists, but only under textures, and a sprite lookup does not fall back to that
  // folder.
  EXPECT_FALSE(ImageFiles::resolve(root, ImageKind::Sprite, "wood"));
  EXPECT_FALSE(ImageFiles::resolve(root, ImageKind::Sprite, "missing"));
}

TEST_F(ImageFilesTest, NamesThatWouldLeaveTheFolderResolveToNothing) {
  // "ui/button" would lead to an existing file below images, yet it is refused: a name may not
  // carry a path.
  for (const char* bad : {"", "..", "../images/cat", "ui/button", "/etc/passwd"})
    EXPECT_FALSE(eng::ImageFiles::resolve(root, eng::ImageKind::Sprite, bad)) << bad;
}

}  // namespace
