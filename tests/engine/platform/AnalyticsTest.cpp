// [platform] Analytics events: kept in memory and appended as JSON lines.
#include <gtest/gtest.h>

#include <algorithm>

#include "ScratchDir.h"
#include "engine/core/Engine.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"

using namespace eng;
using namespace testing_platform;

namespace {

// Logs events under a fixed clock and checks both places they end up: the list in memory and, once
// a path is set, a file with one JSON object per line. A test sets the path inside its scratch
// folder, logs, and reads the file back as text. Frames are not needed, since the line is there as
// soon as logEvent() returns. The clock stands still until a test advances it, which makes the
// time stamps exact.
struct AnalyticsFixture : ::testing::Test {
  ScratchDir dir;
  Engine engine;
  Analytics& analytics = engine.service<Analytics>();

  AnalyticsFixture() { engine.service<Clock>().setFixed({2024, 5, 1, 9, 30, 0}); }
};

TEST_F(AnalyticsFixture, EventsAreAppendedAsExactJsonLines) {
  analytics.setFilePath(dir.path() / "analytics.jsonl");
  analytics.logEvent("Game Play");
  // 61 seconds carry into the minutes: 09:30:00 becomes 09:31:01, and both later events share that
  // stamp.
  engine.service<Clock>().advance(61);
  analytics.logEvent("Level Play", {{"Level :", 3}});
  analytics.logEvent("mixed", {{"name", std::string("Pembrick")}, {"ratio", 0.5}, {"n", -2}});
  // The whole file is compared, so key order counts. Parameters come out sorted by name: name,
  // ratio, n were passed, and n, name, ratio are written.
  EXPECT_EQ(readFile(dir.path() / "analytics.jsonl"),
            "{\"event\":\"Game Play\",\"params\":{},\"time\":\"2024-05-01T09:30:00\"}\n"
            "{\"event\":\"Level Play\",\"params\":{\"Level :\":3},"
            "\"time\":\"2024-05-01T09:31:01\"}\n"
            "{\"event\":\"mixed\",\"params\":{\"n\":-2,\"name\":\"Pembrick\",\"ratio\":0.5},"
            "\"time\":\"2024-05-01T09:31:01\"}\n");
}

TEST_F(AnalyticsFixture, FileGrowsAcrossRuns) {
  // The nested folder does not exist yet, so the service has to create it before writing.
  auto path = dir.path() / "nested" / "analytics.jsonl";
  analytics.setFilePath(path);
  analytics.logEvent("first");
  // A second engine plays the part of a later run; setting the same path there must not empty the
  // file.
  Engine second;
  auto& again = second.service<Analytics>();
  again.setFilePath(path);
  again.logEvent("second");
  std::string text = readFile(path);
  EXPECT_NE(text.find("\"first\""), std::string::npos);
  EXPECT_NE(text.find("\"second\""), std::string::npos);
  // Two line ends mean one complete line per event, with nothing overwritten or run together.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

TEST_F(AnalyticsFixture, EventsAreKeptInMemoryWithTheirParameters) {
  analytics.logEvent("Level Failed", {{"Level :", 7}});
  analytics.logEvent("mmplayclick");
  analytics.logEvent("Level Failed", {{"Level :", 8}});
  ASSERT_EQ(analytics.events().size(), 3u);
  EXPECT_EQ(analytics.count("Level Failed"), 2u);
  // std::get throws if the value is held as another type, so this also checks that an int stays an
  // int.
  EXPECT_EQ(std::get<int>(analytics.events()[2].params.at("Level :")), 8);
  EXPECT_EQ(analytics.last()->name, "Level Failed");
  EXPECT_EQ(analytics.events()[1].time, (DateTime{2024, 5, 1, 9, 30, 0}));
}

TEST_F(AnalyticsFixture, HeadlessRunWritesNoFileUnlessAPathIsSet) {
  EXPECT_TRUE(analytics.filePath().empty());
  analytics.logEvent("Game Exit");
  EXPECT_EQ(analytics.events().size(), 1u);
}

TEST(AnalyticsWindowed, DefaultFileIsInTheUserDataDirectory) {
  ScratchDir dir;
  Engine engine(EngineConfig{.headless = false});
  // Set before Analytics is first fetched, so the default path lands in the scratch folder and not
  // in the user's real data directory.
  engine.service<Application>().setUserDataDir(dir.path() / "quillora");
  auto& analytics = engine.service<Analytics>();
  EXPECT_EQ(analytics.filePath(), dir.path() / "quillora" / "analytics.jsonl");
  analytics.logEvent("Game Play");
  EXPECT_NE(readFile(dir.path() / "quillora" / "analytics.jsonl").find("Game Play"), std::string::npos);
}

TEST_F(AnalyticsFixture, WriteFailureIsLoggedOnceAndEventsAreKept) {
  // A regular file where the directory should be: nothing can be written below it.
  std::ofstream(dir.path() / "blocker") << "x";
  analytics.setFilePath(dir.path() / "blocker" / "analytics.jsonl");
  analytics.logEvent("a");
  // The second write fails as well, but the log must still hold one message, while both events
  // stay in memory.
  analytics.logEvent("b");
  EXPECT_EQ(engine.log().count("Analytics: cannot write"), 1u);
  EXPECT_TRUE(engine.log().contains((dir.path() / "blocker" / "analytics.jsonl").string()));
  EXPECT_EQ(analytics.events().size(), 2u);
}

TEST_F(AnalyticsFixture, NamesThatAreNotValidTextStillProduceALine) {
  analytics.setFilePath(dir.path() / "a.jsonl");
  // The byte 0xff cannot occur in valid UTF-8. The check below looks only at the text before it,
  // which leaves open what is written in its place.
  analytics.logEvent(std::string("Level \xff"));
  std::string text = readFile(dir.path() / "a.jsonl");
  EXPECT_NE(text.find("\"event\":\"Level "), std::string::npos) << text;
}

}  // namespace

TEST_F(AnalyticsFixture, TheFileRotatesAtItsSizeCapAndMemoryKeepsTheRecentEvents) {
  const auto path = dir.path() / "analytics.jsonl";
  analytics.setFilePath(path);
  analytics.setMaxFileBytes(400);
  // A line is about 76 bytes, so 40 events make some 3000 bytes and cross the 400 byte cap several
  // times. Each rotation has to replace the one old file, or a second would appear.
  for (int i = 0; i < 40; ++i) analytics.logEvent("Level Play", {{"Level :", i}});
  EXPECT_LE(std::filesystem::file_size(path), 400u + 100u) << "one line past the cap at most";
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "analytics.jsonl.1"));
  EXPECT_NE(readFile(path).find("\"Level :\":39"), std::string::npos) << "the newest event is in the file";
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "analytics.jsonl.2")) << "one old file is kept, no more";
  // Fills the whole memory list, so the level events logged above are pushed out; the event after
  // it pushes out a filler and the size stays at the cap.
  for (size_t i = 0; i < Analytics::kEventRecords; ++i) analytics.logEvent("filler");
  analytics.logEvent("last");
  EXPECT_EQ(analytics.events().size(), Analytics::kEventRecords);
  EXPECT_EQ(analytics.last()->name, "last");
  EXPECT_EQ(analytics.count("Level Play"), 0u) << "the oldest events made room";
}
