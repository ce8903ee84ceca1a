// [core] The preference store: reads, writes, durability and damaged files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Prefs.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Gives each test its own directory, named from the process id and the test's name, so test
// processes running side by side don't share files. Stores made by open() pass their messages to a
// callback that captures this fixture, so they must not outlive it. The messages pile up in
// reports across every open() of a test.
struct PrefsFiles : ::testing::Test {
  fs::path dir;
  fs::path file;
  std::vector<std::string> reports;
  void SetUp() override {
    dir = fs::temp_directory_path() / ("quillora-prefs-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same process id and test name may have left if it died
    // before TearDown().
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "prefs.json";
  }
  void TearDown() override { fs::remove_all(dir); }
  Prefs open() {
    return Prefs(file, [this](const std::string& l) { reports.push_back(l); });
  }
  // Binary mode keeps the bytes exact for later comparison. The temporary stream closes at the end
  // of the statement, so the text is on disk before a store opens the file.
  void writeRaw(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  std::string readRaw(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

}  // namespace

TEST(Prefs, AbsentKeysReadAsZeroOrEmpty) {
  Prefs p;
  EXPECT_EQ(p.getInt("Quest"), 0);
  EXPECT_EQ(p.getFloat("Volume"), 0.0f);
  EXPECT_EQ(p.getString("FreeModeLock"), "");
  EXPECT_FALSE(p.hasKey("Quest"));
  p.setInt("Quest", 4);
  p.setString("FreeModeLock", "unlocked");
  EXPECT_TRUE(p.hasKey("Quest"));
  EXPECT_EQ(p.getInt("Quest"), 4);
  EXPECT_EQ(p.getInt("quest"), 0) << "keys are case-sensitive";
  EXPECT_EQ(p.getInt("FreeModeLock"), 0) << "a text read as an int is absent";
  p.deleteKey("FreeModeLock");
  EXPECT_FALSE(p.hasKey("FreeModeLock"));
  EXPECT_EQ(p.getString("FreeModeLock"), "");
}

// The inner scope destroys the first store before the second opens, so the values read back can
// only come from the file.
TEST_F(PrefsFiles, ValuesSurviveReopeningWithTheirTypes) {
  {
    Prefs p = open();
    p.setInt("TotalScore", 1500);
    p.setFloat("Speed", 0.5f);
    p.setString("Firstdate", "01/02/2027 10:11:12");
    p.setFloat("Whole", 2.0f);
  }
  Prefs p = open();
  EXPECT_EQ(p.getInt("TotalScore"), 1500);
  EXPECT_FLOAT_EQ(p.getFloat("Speed"), 0.5f);
  EXPECT_FLOAT_EQ(p.getFloat("Whole"), 2.0f) << "a whole float stays a float";
  EXPECT_EQ(p.getString("Firstdate"), "01/02/2027 10:11:12");
  EXPECT_TRUE(reports.empty());
  // Comes after the check for empty reports because this read adds one itself.
  EXPECT_EQ(p.getInt("Whole"), 0) << "a float is no whole number";
  ASSERT_EQ(reports.size(), 1u) << "the wrong-typed read is reported, once";
  EXPECT_NE(reports[0].find("\"Whole\" does not hold a whole number"), std::string::npos) << reports[0];
}

TEST_F(PrefsFiles, AWriteSurvivesAProcessKilledRightAfterIt) {
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Made without the reporting callback: after fork() the child has its own copy of reports,
    // which the parent could never see.
    Prefs p(file);
    p.setInt("Quest", 7);
    ::raise(SIGKILL);  // no destructors, no flush at exit
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Proves that the child died from the signal. Had raise() returned, _exit(0) would have given a
  // normal exit and this check would fail.
  ASSERT_TRUE(WIFSIGNALED(status));
  Prefs p = open();
  EXPECT_EQ(p.getInt("Quest"), 7);
}

TEST_F(PrefsFiles, PreviousGoodFileIsKeptAsBackup) {
  Prefs p = open();
  p.setInt("Quest", 1);
  p.setInt("Quest", 2);
  // Opened while p is still alive, so the backup has to exist right after the second write. That
  // write puts 2 in the main file and leaves the earlier 1 in the .bak file.
  Prefs backup(fs::path(file.string() + ".bak"));
  EXPECT_EQ(backup.getInt("Quest"), 1);
}

TEST_F(PrefsFiles, CorruptFileIsReportedKeptAsideAndTheBackupUsed) {
  {
    Prefs p = open();
    p.setInt("Quest", 5);
    p.setInt("TotalScore", 300);  // backup now holds Quest 5 without the score
  }
  // Cut off in the middle of a key. Its Quest is 9 while the backup holds 5, so values salvaged
  // from the damaged text would show up.
  const std::string garbage = "{\"Quest\": 9, \"TotalSc";
  writeRaw(file, garbage);
  Prefs p = open();
  EXPECT_EQ(p.getInt("Quest"), 5) << "the backup's values";
  ASSERT_FALSE(reports.empty());
  EXPECT_NE(reports.front().find("prefs.json is not valid JSON"), std::string::npos) << reports.front();
  fs::path aside = file.string() + ".corrupt-1";
  ASSERT_TRUE(fs::exists(aside));
  EXPECT_EQ(readRaw(aside), garbage) << "the damaged file is kept as it was";
  // Writing goes on normally and never touches the kept copy.
  p.setInt("Quest", 6);
  EXPECT_EQ(readRaw(aside), garbage);
  EXPECT_EQ(open().getInt("Quest"), 6);
}

TEST_F(PrefsFiles, CorruptFileWithoutGoodBackupStartsFreshAndKeepsEveryCopy) {
  // Valid JSON, but an array at the top level, so it is refused with a different message from the
  // one for text that can't be parsed.
  writeRaw(file, "[1,2,3]");
  writeRaw(file.string() + ".corrupt-1", "older damage");
  Prefs p = open();
  EXPECT_FALSE(p.hasKey("Quest"));
  EXPECT_EQ(readRaw(file.string() + ".corrupt-1"), "older damage");
  // The name ending in 1 is taken, so the copy gets the next number and the older one isn't
  // overwritten.
  EXPECT_EQ(readRaw(file.string() + ".corrupt-2"), "[1,2,3]");
  ASSERT_GE(reports.size(), 2u);
  EXPECT_NE(reports.front().find("does not hold a JSON object"), std::string::npos);
}

// An array as a value condemns the whole file at opening, unlike a float read as an int, which is
// reported only at the read.
TEST_F(PrefsFiles, WrongValueTypeCountsAsCorrupt) {
  writeRaw(file, "{\"Quest\": [1]}");
  Prefs p = open();
  EXPECT_EQ(p.getInt("Quest"), 0);
  ASSERT_FALSE(reports.empty());
  EXPECT_NE(reports.front().find("\"Quest\""), std::string::npos);
}
