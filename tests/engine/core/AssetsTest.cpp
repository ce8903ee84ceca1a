// [core] Choosing the assets folder: the environment's choice first, else the first
// place holding data/, else one line naming every place tried.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "engine/core/Assets.h"

namespace fs = std::filesystem;

namespace {

// Sets or clears a variable for one test and puts the old value back.
class EnvGuard {
 public:
  // Holds on to the pointer itself, so the name has to live as long as the guard.
  explicit EnvGuard(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) saved_ = v;
  }
  ~EnvGuard() {
    if (saved_)
      setenv(name_, saved_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  // No value means the variable was unset before, so the destructor removes it again.
  std::optional<std::string> saved_;
};

struct Places : ::testing::Test {
  // The members, env among them, are initialized before this body runs, so the outer value is
  // saved before it is cleared. Without the clearing, a value set outside would decide each
  // search.
  Places() { unsetenv("QUILLORA_ASSETS"); }
  ~Places() override { fs::remove_all(root); }
  // Creates the folder either way. Only with withData does it get the data/ folder that the search
  // looks for.
  fs::path make(const std::string& name, bool withData) {
    fs::path p = root / name;
    fs::create_directories(withData ? p / "data" : p);
    return p;
  }
  EnvGuard env{"QUILLORA_ASSETS"};
  // The process id keeps test processes that run at the same time out of each other's folders.
  fs::path root = fs::temp_directory_path() / ("quillora-assets-" + std::to_string(::getpid()));
};

}  // namespace

TEST_F(Places, TheEnvironmentChoosesFirst) {
  // This place would win by itself, so the result shows that the variable outranks a folder that
  // does hold data.
  fs::path real = make("real", true);
  setenv("QUILLORA_ASSETS", "/opt/quillora/assets", 1);
  EXPECT_EQ(eng::findAssets({real}).found, fs::path("/opt/quillora/assets"));
}

TEST_F(Places, TheFirstPlaceHoldingDataWins) {
  fs::path empty = make("empty", false);
  fs::path first = make("first", true);
  fs::path second = make("second", true);
  auto search = eng::findAssets({root / "missing", empty, first, second});
  EXPECT_EQ(search.found, first);
  // The missing folder, the empty one and the match are listed, while second is never looked at.
  EXPECT_EQ(search.searched.size(), 3u) << "stops at the first match";
}

TEST_F(Places, NoneFoundNamesEveryPlaceTriedOnOneLine) {
  fs::path empty = make("empty", false);
  auto search = eng::findAssets({root / "missing", empty});
  EXPECT_FALSE(search.found);
  const std::string line = search.missingMessage();
  EXPECT_NE(line.find((root / "missing").string()), std::string::npos) << line;
  EXPECT_NE(line.find(empty.string()), std::string::npos) << line;
  EXPECT_NE(line.find("QUILLORA_ASSETS"), std::string::npos) << line;
  EXPECT_EQ(line.find('\n'), std::string::npos);
}

TEST(Assets, NamesFromContentResolveInsideTheirFolderOnly) {
  struct Case {
    const char* name;
    const char* expect;  // the file, or the start of the refusal
  };
  // Two dots inside a name, as in odd..name, are harmless; only a whole ".." part climbs.
  // birds/../../secret goes one folder down and two up, so it ends outside images although it
  // starts inside.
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
    // A resolved path must match in full. A refusal is cut to the length of the expected text
    // first, so a case may give just its beginning.
    EXPECT_EQ(file ? file->string() : why.substr(0, std::string(c.expect).size()), c.expect) << c.name;
  }
}
