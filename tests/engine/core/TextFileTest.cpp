// A text file comes back byte for byte, whatever its size; a file that cannot be
// opened is nullopt.
#include "engine/core/TextFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("quillora-textfile-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path write(const std::string& name, const std::string& bytes) const {
    const fs::path file = dir_ / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

  fs::path dir_;
};

TEST_F(TextFileTest, ReadsEveryByte) {
  std::string large;
  for (int i = 0; large.size() < 300000; ++i) large += "line " + std::to_string(i) + "\r\n";
  const std::string cases[] = {"", "x", "{\"a\": 1}\n", std::string("nul\0inside", 10), large};
  int n = 0;
  for (const std::string& bytes : cases) {
    const auto text = eng::readTextFile(write("case" + std::to_string(n++), bytes));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, bytes);
  }
}

TEST_F(TextFileTest, MissingFileIsNullopt) { EXPECT_FALSE(eng::readTextFile(dir_ / "absent.json")); }

TEST_F(TextFileTest, ReadsWhatIsNotARegularFile) {
  // No size to ask beforehand: read to the end all the same.
  const auto text = eng::readTextFile("/proc/self/cmdline");
  ASSERT_TRUE(text.has_value());
  EXPECT_FALSE(text->empty());
}

}  // namespace
