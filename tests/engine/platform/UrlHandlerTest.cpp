// [platform] The URL handler: always logged, opened only when allowed and safe.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "ScratchDir.h"
#include "engine/core/Engine.h"
#include "engine/platform/UrlHandler.h"
#include "tests/support/CaseNames.h"

using namespace eng;
using namespace testing_platform;

namespace {

// The handler's opener is replaced by one that records the URL and reports success, so a test can
// tell what would have been launched without starting a program. Members are initialised in order:
// engine must come before urls, which refers to a service inside it.
struct UrlFixture : ::testing::Test {
  explicit UrlFixture(bool headless = false) : engine(EngineConfig{.headless = headless}) {
    urls.setOpener([this](const std::string& url) {
      started.push_back(url);
      return true;
    });
  }
  Engine engine;
  UrlHandler& urls = engine.service<UrlHandler>();
  std::vector<std::string> started;
};

// TEST_F builds its fixture without arguments, so the headless flag needs a class of its own.
struct HeadlessUrlFixture : UrlFixture {
  HeadlessUrlFixture() : UrlFixture(true) {}
};

TEST_F(HeadlessUrlFixture, HeadlessRunNeverOpensEvenWhenAllowed) {
  // Opening is allowed here so that being headless is the one reason left for the refusal. The
  // request must still reach the log and the opened() list.
  urls.setAllowOpen(true);
  EXPECT_FALSE(urls.openUrl("https://example.org/quillora"));
  EXPECT_TRUE(started.empty());
  EXPECT_TRUE(engine.log().contains("Open URL: https://example.org/quillora"));
  EXPECT_EQ(urls.opened(), (std::vector<std::string>{"https://example.org/quillora"}));
}

TEST_F(UrlFixture, NothingOpensUntilTheUserAllowsIt) {
  // Permission is off by default. The same URL is asked for twice, but launched() holds it once,
  // because the refused request is not counted as a launch.
  EXPECT_FALSE(urls.allowOpen());
  EXPECT_FALSE(urls.openUrl("https://example.org"));
  EXPECT_TRUE(started.empty());
  urls.setAllowOpen(true);
  EXPECT_TRUE(urls.openUrl("https://example.org"));
  EXPECT_EQ(urls.launched(), (std::vector<std::string>{"https://example.org"}));
}

struct SchemeCase {
  const char* url;
  bool opens;
  // The quotes keep the empty URL visible when the case is printed.
  friend std::ostream& operator<<(std::ostream& os, const SchemeCase& c) { return os << '"' << c.url << '"'; }
};

class Schemes : public UrlFixture, public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(Schemes, OnlyWebAndMailLinksGoToTheOpener) {
  urls.setAllowOpen(true);
  const SchemeCase& c = GetParam();
  EXPECT_EQ(urls.openUrl(c.url), c.opens) << c.url;
  // Checked before the branch: a refused URL must be logged just like an accepted one.
  EXPECT_TRUE(engine.log().contains(std::string("Open URL: ") + c.url));
  if (c.opens) {
    // Stops the test here if nothing was recorded, since the next line reads the first entry.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], c.url) << "the URL goes on exactly as given";
  } else {
    EXPECT_TRUE(started.empty()) << c.url;
  }
}

// The edges of the scheme check: capitals are accepted, a leading space is not, and "httpx" shows
// that beginning with "http" is not enough. Shell characters after a web scheme do not cause a
// refusal; the URL must reach the opener unchanged.
INSTANTIATE_TEST_SUITE_P(
    UrlHandler, Schemes,
    ::testing::Values(SchemeCase{"https://example.org/a?b=c&d=e", true},
                      SchemeCase{"http://example.org", true}, SchemeCase{"HTTPS://EXAMPLE.ORG", true},
                      SchemeCase{"mailto:team@example.org?subject=&body=hi", true},
                      SchemeCase{"https://x.org/$(touch pwned);rm -rf ~", true},
                      SchemeCase{"market://details?id=com.tovrelle.quillora", false},
                      SchemeCase{"market://search?q=pub: Tovrelle", false},
                      SchemeCase{"file:///etc/passwd", false}, SchemeCase{"javascript:alert(1)", false},
                      SchemeCase{"--help", false}, SchemeCase{" https://example.org", false},
                      SchemeCase{"httpx://example.org", false}, SchemeCase{"", false}),
    qtest::ByPrinted{});

TEST_F(UrlFixture, RefusedSchemeSaysWhyInTheLog) {
  urls.setAllowOpen(true);
  urls.openUrl("market://details?id=com.tovrelle.quillora");
  EXPECT_TRUE(engine.log().contains("only http, https and mailto links"));
}

// The real path: the URL goes to the desktop's opener found on PATH; a stand-in
// opener records what it was given.
TEST(DesktopOpener, GetsTheUrlAsOneLiteralArgument) {
  // No setOpener here, so openUrl takes its default route and starts a program.
  ScratchDir dir;
  const std::filesystem::path record = dir.path() / "args";
  {
    // The inner scope closes the stream, so the script is complete on disk before it is run.
    std::ofstream fake(dir.path() / "xdg-open");
    // printf repeats its format for each argument, so the script writes the argument count and
    // then the arguments, each followed by a bar. It writes to a .tmp name and renames it, so the
    // record exists only once it is complete.
    fake << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << record.string() << ".tmp'\nmv '" << record.string()
         << ".tmp' '" << record.string() << "'\n";
  }
  // A newly written file has no execute permission; without it the script could not be started.
  std::filesystem::permissions(dir.path() / "xdg-open", std::filesystem::perms::owner_all);
  const char* oldPath = std::getenv("PATH");
  const std::string keep = oldPath ? oldPath : "";
  // The scratch folder goes first, so its xdg-open is found before an installed one.
  setenv("PATH", (dir.path().string() + ":" + keep).c_str(), 1);

  Engine engine(EngineConfig{.headless = false});
  UrlHandler& urls = engine.service<UrlHandler>();
  urls.setAllowOpen(true);
  const std::string url = "https://x.org/$(touch pwned);a b";
  const bool opened = urls.openUrl(url);
  // PATH is put back before the assertion, which would leave the test early on failure.
  setenv("PATH", keep.c_str(), 1);
  ASSERT_TRUE(opened) << engine.log().lines().back();
  // The opener may finish after openUrl returns, so wait for its record, at most 200 times 10 ms,
  // about two seconds.
  for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(record);
  std::string args((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A leading 1 means the URL, space included, arrived as a single argument. Had a shell split it
  // at the space, the count would be higher.
  EXPECT_EQ(args, "1|" + url + "|");
  // A shell expanding the URL would have run touch and left this file, so both likely folders are
  // checked.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "pwned"));
}

}  // namespace
