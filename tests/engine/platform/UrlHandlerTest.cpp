// [platform] The URL handler: always logged, opened only when allowed and safe.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "engine/core/Engine.h"
#include "engine/platform/ProcessLauncher.h"
#include "engine/platform/UrlHandler.h"
#include "tests/support/CaseNames.h"

using namespace eng;
using namespace testing_platform;

namespace {

struct UrlFixture : ::testing::Test {
  explicit UrlFixture(bool headless = false) : engine(EngineConfig{.headless = headless}) {
    urls.setOpener([this](const std::vector<std::string>& argv) {
      started.push_back(argv);
      return true;
    });
  }
  Engine engine;
  UrlHandler& urls = engine.service<UrlHandler>();
  std::vector<std::vector<std::string>> started;
};

struct HeadlessUrlFixture : UrlFixture {
  HeadlessUrlFixture() : UrlFixture(true) {}
};

TEST_F(HeadlessUrlFixture, HeadlessRunNeverOpensEvenWhenAllowed) {
  urls.setAllowOpen(true);
  EXPECT_FALSE(urls.openUrl("https://example.org/quillora"));
  EXPECT_TRUE(started.empty());
  EXPECT_TRUE(engine.log().contains("Open URL: https://example.org/quillora"));
  EXPECT_EQ(urls.opened(), (std::vector<std::string>{"https://example.org/quillora"}));
}

TEST_F(UrlFixture, NothingOpensUntilTheUserAllowsIt) {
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
  friend std::ostream& operator<<(std::ostream& os, const SchemeCase& c) {
    return os << '"' << c.url << '"';
  }
};

class Schemes : public UrlFixture, public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(Schemes, OnlyWebAndMailLinksGoToTheOpener) {
  urls.setAllowOpen(true);
  const SchemeCase& c = GetParam();
  EXPECT_EQ(urls.openUrl(c.url), c.opens) << c.url;
  EXPECT_TRUE(engine.log().contains(std::string("Open URL: ") + c.url));
  if (c.opens) {
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", c.url}))
        << "the URL is one argument, never parsed by a shell";
  } else {
    EXPECT_TRUE(started.empty()) << c.url;
  }
}

INSTANTIATE_TEST_SUITE_P(
    UrlHandler, Schemes,
    ::testing::Values(SchemeCase{"https://example.org/a?b=c&d=e", true},
                      SchemeCase{"http://example.org", true},
                      SchemeCase{"HTTPS://EXAMPLE.ORG", true},
                      SchemeCase{"mailto:team@example.org?subject=&body=hi", true},
                      SchemeCase{"https://x.org/$(touch pwned);rm -rf ~", true},
                      SchemeCase{"market://details?id=com.tovrelle.quillora", false},
                      SchemeCase{"market://search?q=pub: Tovrelle", false},
                      SchemeCase{"file:///etc/passwd", false},
                      SchemeCase{"javascript:alert(1)", false}, SchemeCase{"--help", false},
                      SchemeCase{" https://example.org", false},
                      SchemeCase{"httpx://example.org", false}, SchemeCase{"", false}),
    qtest::ByPrinted{});

TEST_F(UrlFixture, RefusedSchemeSaysWhyInTheLog) {
  urls.setAllowOpen(true);
  urls.openUrl("market://details?id=com.tovrelle.quillora");
  EXPECT_TRUE(engine.log().contains("only http, https and mailto links"));
}

TEST(ProcessLauncher, ArgumentsReachTheProgramLiterally) {
  ScratchDir dir;
  const std::string tricky = (dir.path() / "a; touch b").string();
  ProcessLauncher launcher;
  std::string why;
  auto pid = launcher.spawn({"touch", tricky}, &why);
  ASSERT_TRUE(pid) << why;
  EXPECT_EQ(launcher.wait(*pid), 0);
  EXPECT_TRUE(std::filesystem::exists(tricky));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "b")) << "no shell ran the second command";
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "b"));
}

TEST(ProcessLauncher, UnknownProgramIsReported) {
  ProcessLauncher launcher;
  std::string why;
  EXPECT_FALSE(launcher.spawn({"quillora-no-such-program"}, &why));
  EXPECT_FALSE(why.empty());
  EXPECT_FALSE(launcher.spawn({}, &why));
  EXPECT_EQ(why, "no program given");
}

TEST(ProcessLauncher, FinishedChildrenAreCollected) {
  ProcessLauncher launcher;
  auto pid = launcher.spawn({"true"});
  ASSERT_TRUE(pid);
  EXPECT_EQ(launcher.running(), 1u);
  EXPECT_EQ(launcher.wait(*pid), 0);
  EXPECT_EQ(launcher.running(), 0u);
  EXPECT_EQ(launcher.wait(*pid), -1) << "not ours any more";
}

}  // namespace
