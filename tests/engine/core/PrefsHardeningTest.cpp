// [core] The preference store against hostile files, a second copy of the game,
// failing disks and processes killed in the middle of a write.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Prefs.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// The tests put a preference store in a folder of their own, damage, lock or interrupt it, and
// then open it again to see what survived. The fixture creates and removes that folder, and open()
// builds a Prefs whose log and alert lines land in two vectors the tests inspect. The usual path
// is to write raw bytes or set values, let the first Prefs go out of scope, reopen, and check
// values, messages and the files left behind. The order matters, because a store that is still
// open makes a second one on the same path read-only.
struct StoreDir : ::testing::Test {
  fs::path dir;
  fs::path file;
  std::vector<std::string> reports;
  std::vector<std::string> alerts;
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Parameterised tests have a slash in their name, which would otherwise turn into an extra
    // folder level.
    for (char& c : name)
      if (c == '/') c = '_';
    dir = fs::temp_directory_path() / ("quillora-store-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "prefs.json";
  }
  void TearDown() override { fs::remove_all(dir); }
  // The two callbacks capture the fixture, so a Prefs made with these options must not outlive it.
  // Without batching each changed value is saved at once; with it, changes wait for flush().
  Prefs::Options options(double wait = 0, bool batched = false) {
    Prefs::Options o;
    o.log = [this](const std::string& l) { reports.push_back(l); };
    o.alert = [this](const std::string& l) { alerts.push_back(l); };
    o.lockWaitSeconds = wait;
    o.batched = batched;
    return o;
  }
  Prefs open(double wait = 0, bool batched = false) { return Prefs(file, options(wait, batched)); }
  static void writeRaw(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
  }
  static std::string readRaw(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Matches any part of a line, so tests can name the telling words without repeating the whole
  // message.
  bool reported(const std::string& fragment) const {
    for (const auto& r : reports)
      if (r.find(fragment) != std::string::npos) return true;
    return false;
  }
  // Names in the folder other than the store, its backup and its lock.
  std::vector<std::string> strayFiles() const {
    // Copies set aside as ".corrupt-N" count as stray too, so an empty result also means that
    // nothing was set aside.
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
      std::string n = e.path().filename().string();
      if (n != "prefs.json" && n != "prefs.json.bak" && n != "prefs.json.lock") out.push_back(n);
    }
    return out;
  }
};

// ---------------------------------------------------------------- values on load

struct LoadCase {
  const char* name;
  const char* file;
  const char* key;
  std::optional<int> wantInt;  // nullopt: the key is dropped
  const char* report;
};

struct ValuesOnLoad : StoreDir, ::testing::WithParamInterface<LoadCase> {};

// Whole numbers outside the int range are kept at the nearest limit, so 99999999999 reads as
// 2147483647. Numbers outside the float range are dropped: 1e39 fits a double but not a float,
// whose largest value is about 3.4e38, and the forty-digit integer is about 1.2e39. "Quest" is the
// sound neighbour that must come through in each case.
const LoadCase kLoadCases[] = {
    {"FloatBeyondRange", R"({"TotalScore": 1e39, "Quest": 4})", "TotalScore", std::nullopt,
     "not a finite number"},
    {"FortyDigitInteger", R"({"TotalScore": 1234567890123456789012345678901234567890, "Quest": 4})",
     "TotalScore", std::nullopt, "not a finite number"},
    {"ElevenDigitInteger", R"({"TotalScore": 99999999999, "Quest": 4})", "TotalScore", INT_MAX,
     "kept as 2147483647"},
    {"JustPastIntMax", R"({"TotalScore": 2147483648, "Quest": 4})", "TotalScore", INT_MAX,
     "kept as 2147483647"},
    {"BelowIntMin", R"({"TotalScore": -2147483649, "Quest": 4})", "TotalScore", INT_MIN,
     "kept as -2147483648"},
    {"HugeUnsigned", R"({"TotalScore": 18446744073709551615, "Quest": 4})", "TotalScore", INT_MAX, "kept as"},
    {"NullValue", R"({"TotalScore": null, "Quest": 4})", "TotalScore", std::nullopt,
     "of no type the store keeps"},
    {"ListValue", R"({"TotalScore": [1, 2], "Quest": 4})", "TotalScore", std::nullopt,
     "of no type the store keeps"},
};

INSTANTIATE_TEST_SUITE_P(Prefs, ValuesOnLoad, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Loads one damaged file, changes a healthy key to force a save, and then reopens both the store
// and its backup. The inner scope closes the first Prefs before the second one opens the same
// path.
TEST_P(ValuesOnLoad, AreReportedKeptOrDroppedNeverWrittenBackAndTheOriginalIsKept) {
  const LoadCase& c = GetParam();
  writeRaw(file, c.file);
  {
    Prefs p = open();
    EXPECT_EQ(p.getInt("Quest"), 4) << "the rest of the store is kept";
    if (c.wantInt) {
      EXPECT_EQ(p.getInt(c.key), *c.wantInt);
    } else {
      EXPECT_FALSE(p.hasKey(c.key));
    }
    EXPECT_TRUE(reported(c.report)) << (reports.empty() ? "no report" : reports.front());
    EXPECT_EQ(readRaw(dir / "prefs.json.corrupt-1"), c.file) << "the original stays on disk as it was";
    ASSERT_EQ(alerts.size(), 1u);
    // This save moves the repaired state, with Quest still 4, into the backup; the last check
    // below relies on that.
    p.setInt("Quest", 5);
  }
  // What was written loads cleanly: nothing non-finite or out of range went back.
  reports.clear();
  alerts.clear();
  Prefs again = open();
  EXPECT_EQ(again.getInt("Quest"), 5);
  EXPECT_TRUE(reports.empty()) << reports.front();
  Prefs backup(fs::path(file.string() + ".bak"));
  EXPECT_EQ(backup.getInt("Quest"), 4) << "the backup is a clean store too";
}

TEST_F(StoreDir, NonFiniteFloatsAreNeverStored) {
  Prefs p = open();
  p.setFloat("Volume", 0.5f);
  // A refused value leaves the earlier 0.5 in place; for a key that was not there before, the
  // refusal creates nothing.
  p.setFloat("Volume", std::numeric_limits<float>::infinity());
  p.setFloat("Other", std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(p.getFloat("Volume"), 0.5f);
  EXPECT_FALSE(p.hasKey("Other"));
  EXPECT_TRUE(reported("not a finite number; not stored"));
}

TEST_F(StoreDir, TypedReadsRejectOtherTypesWithOneReportAndKeepTheValue) {
  writeRaw(file, R"({"Quest": 2.5, "TotalScore": "lots", "Name": 3})");
  Prefs p = open();
  // Nine mismatched reads give three reports, since repeats for a key stay silent. The 2.5 is not
  // cut down to 2: getInt answers 0, and the float remains readable afterwards.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(p.getInt("Quest"), 0);
    EXPECT_EQ(p.getInt("TotalScore"), 0);
    EXPECT_EQ(p.getString("Name"), "");
  }
  EXPECT_EQ(reports.size(), 3u) << "one report per key";
  EXPECT_TRUE(reported("\"Quest\" does not hold a whole number"));
  EXPECT_TRUE(reported("\"TotalScore\" does not hold a whole number"));
  EXPECT_TRUE(reported("\"Name\" does not hold a text"));
  EXPECT_FLOAT_EQ(p.getFloat("Quest"), 2.5f) << "reading does not change what is stored";
}

// ---------------------------------------------------------------- paths that are no store

struct NotAStoreCase {
  const char* name;
  // Puts the unsuitable thing at the store's path before the store is opened there.
  std::function<void(const fs::path&)> make;
  const char* why;
};

struct NotAStore : StoreDir, ::testing::WithParamInterface<NotAStoreCase> {};

// Opening a fifo for reading can block until a writer comes, and /dev/zero never ends, so these
// two have to be recognised by their type and not by reading them.
const NotAStoreCase kNotAStore[] = {
    {"TextFile", [](const fs::path& p) { StoreDir::writeRaw(p, "my shopping list\nmilk\n"); },
     "is not a preference store"},
    {"Folder",
     [](const fs::path& p) {
       fs::create_directories(p);
       StoreDir::writeRaw(p / "inside.txt", "keep me");
     },
     "is a folder"},
    {"Fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "is not a regular file"},
    {"LinkToDevZero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "is not a regular file"},
};

// Here the obstacle is a parent of the store's path and not the path itself, so the case cannot
// share the table above.
TEST_F(StoreDir, AFileWhereTheFolderShouldBeIsRefused) {
  writeRaw(dir / "notes.txt", "mine");
  Prefs p(dir / "notes.txt" / "sub" / "prefs.json", options());
  EXPECT_NE(p.unusable().find("notes.txt is not a folder"), std::string::npos) << p.unusable();
  EXPECT_EQ(readRaw(dir / "notes.txt"), "mine");
}

INSTANTIATE_TEST_SUITE_P(Prefs, NotAStore, ::testing::ValuesIn(kNotAStore),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(NotAStore, IsRefusedWithOneLineAndLeftUntouched) {
  GetParam().make(file);
  // symlink_status looks at the link itself, so a link replaced by a regular file would show up as
  // a change.
  const auto before = fs::symlink_status(file).type();
  // Only a regular file is read here; reading the fifo or the device could hang the test.
  const std::string content = fs::is_regular_file(fs::symlink_status(file)) ? readRaw(file) : "";
  Prefs p = open();
  EXPECT_NE(p.unusable().find(GetParam().why), std::string::npos) << p.unusable();
  EXPECT_NE(p.unusable().find(file.string()), std::string::npos) << "the line names the path";
  p.setInt("Quest", 3);
  // An unusable store accepts values and reports a successful flush while leaving the disk alone,
  // unlike a read-only one, whose flush fails.
  EXPECT_TRUE(p.flush());
  EXPECT_EQ(fs::symlink_status(file).type(), before);
  if (!content.empty()) {
    EXPECT_EQ(readRaw(file), content);
  }
  if (fs::is_directory(file)) {
    EXPECT_EQ(readRaw(file / "inside.txt"), "keep me");
  }
  EXPECT_TRUE(strayFiles().empty()) << strayFiles().front();
  EXPECT_FALSE(fs::exists(file.string() + ".bak"));
}

// The second save puts the first one's state in the backup, so recovery returns Quest 1 and not 2.
// The backup also decides whose file this is: unreadable text without one is refused in the cases
// above, while here the store is repaired.
TEST_F(StoreDir, ADamagedStoreWithAGoodBackupIsStillOurs) {
  {
    Prefs p = open();
    p.setInt("Quest", 1);
    p.setInt("Quest", 2);
  }
  writeRaw(file, "\x01\x02garbage from a broken disk");
  Prefs p = open();
  EXPECT_TRUE(p.unusable().empty()) << p.unusable();
  EXPECT_EQ(p.getInt("Quest"), 1) << "restored from the backup";
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_NE(alerts[0].find("restored from"), std::string::npos) << alerts[0];
  EXPECT_NE(alerts[0].find("set aside"), std::string::npos) << alerts[0];
}

TEST_F(StoreDir, AMissingStoreWithABackupIsRestoredAndSaidSo) {
  {
    Prefs p = open();
    p.setInt("Quest", 1);
    p.setInt("Quest", 2);
  }
  fs::remove(file);
  Prefs p = open();
  EXPECT_EQ(p.getInt("Quest"), 1);
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_NE(alerts[0].find("was missing; progress restored from"), std::string::npos) << alerts[0];
  // Read through a separate Prefs, so the value comes from the restored file and not from p's
  // memory.
  EXPECT_EQ(Prefs(file).getInt("Quest"), 1) << "the store is back in place";
}

TEST_F(StoreDir, AnOversizedFileIsSetAsideUnread) {
  // The padding alone is as long as the limit, so the whole text exceeds it whatever the limit is.
  // It is valid JSON, which leaves size as the only reason to reject it, and the missing Quest
  // shows that it was not parsed.
  std::string big = "{\"Quest\": 1, \"pad\": \"" + std::string(Prefs::kMaxFileBytes, 'x') + "\"}";
  writeRaw(file, big);
  Prefs p = open();
  EXPECT_TRUE(p.unusable().empty());
  EXPECT_FALSE(p.hasKey("Quest"));
  EXPECT_TRUE(reported("is larger than"));
  EXPECT_EQ(fs::file_size(file.string() + ".corrupt-1"), big.size());
}

// ---------------------------------------------------------------- writing

TEST_F(StoreDir, BatchedWritesWaitForTheFlushAndUnchangedValuesAreNotWritten) {
  Prefs p = open(0, true);
  p.setInt("Quest", 3);
  EXPECT_FALSE(fs::exists(file)) << "nothing on disk before the flush";
  EXPECT_TRUE(p.dirty());
  EXPECT_TRUE(p.flush());
  EXPECT_FALSE(p.dirty());
  EXPECT_EQ(Prefs(file).getInt("Quest"), 3);
  const auto written = fs::last_write_time(file);
  // Gives a later save a different file time, which the check after the second flush depends on.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  p.setInt("Quest", 3);
  // Deleting a key that does not exist is no change either, so the store stays clean.
  p.deleteKey("Scene");
  EXPECT_FALSE(p.dirty()) << "setting the value a key already holds changes nothing";
  p.setString("Scene", "MainScene");
  p.setString("Scene", "CutScene");
  EXPECT_TRUE(p.flush());
  EXPECT_NE(fs::last_write_time(file), written);
  EXPECT_EQ(Prefs(file.string() + ".bak").getInt("Quest"), 3);
  EXPECT_EQ(Prefs(file).getString("Scene"), "CutScene");
}

TEST_F(StoreDir, AFailedSaveIsSaidOnceAndTheValuesStayPending) {
  // No folder can be made under /proc, even by root.
  file = "/proc/self/quillora-no-such-folder/prefs.json";
  // Batched, so that the two flushes are the save attempts being counted.
  Prefs p = open(0, true);
  p.setInt("Quest", 4);
  EXPECT_FALSE(p.flush());
  EXPECT_TRUE(p.saveFailed());
  p.setInt("Quest", 5);
  EXPECT_FALSE(p.flush());
  ASSERT_EQ(alerts.size(), 1u) << "one line, not one per attempt";
  EXPECT_NE(alerts[0].find("progress could not be saved"), std::string::npos) << alerts[0];
  EXPECT_TRUE(p.dirty());
  EXPECT_EQ(p.getInt("Quest"), 5) << "the game goes on with its values";
}

TEST_F(StoreDir, TemporariesOfAKilledWriterAreCleared) {
  writeRaw(dir / "prefs.json.tmp-AbC123", "{\"half");
  writeRaw(dir / "prefs.json.bak.tmp-XyZ789", "{");
  // Carries the same ".tmp-" marker but not the store's name in front, so it belongs to someone
  // else and must stay.
  writeRaw(dir / "notes.tmp-keep", "mine");
  Prefs p = open();
  std::vector<std::string> stray = strayFiles();
  EXPECT_EQ(stray, std::vector<std::string>{"notes.tmp-keep"});
}

// ---------------------------------------------------------------- a second copy

TEST_F(StoreDir, ASecondCopyOpensReadOnlyAndSaysSo) {
  Prefs first = open();
  first.setInt("Quest", 6);
  // The first store is still open, so the short wait runs out and this one falls back to reading.
  Prefs second = open(0.05);
  EXPECT_TRUE(second.readOnly());
  EXPECT_EQ(second.getInt("Quest"), 6) << "it reads the progress";
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_NE(alerts[0].find("in use by another copy"), std::string::npos) << alerts[0];
  second.setInt("Quest", 1);
  EXPECT_FALSE(second.flush());
  EXPECT_TRUE(second.saveFailed());
  // The refused value 1 must not have reached the backup either; a missing key reads as 0.
  EXPECT_EQ(Prefs(file.string() + ".bak").getInt("Quest"), 0);
  first.setInt("TotalScore", 100);
  Prefs check(file, options());
  EXPECT_EQ(check.getInt("Quest"), 6) << "the first copy's progress is never overwritten";
  EXPECT_EQ(check.getInt("TotalScore"), 100);
}

TEST_F(StoreDir, ASecondCopyThatWaitsGetsTheStoreOnceTheFirstLetsGo) {
  // The child holds the store for about 300 ms and the parent tries after 100 ms, so it really has
  // to wait. The child leaves through _exit, which runs no destructors: its value must already be
  // on disk, and its hold on the store must end with the process.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Prefs p(file, Prefs::Options{});
    p.setInt("Quest", 8);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::_exit(0);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  Prefs p = open(5);
  EXPECT_FALSE(p.readOnly());
  EXPECT_EQ(p.getInt("Quest"), 8);
  int status = 0;
  ::waitpid(child, &status, 0);
}

// ---------------------------------------------------------------- killed writers

// Each writer counts under its own key and reports every value it has stored
// through a pipe; it is killed at a random moment. The store must then load
// without complaint and hold, per writer, the last value it reported or the one it
// was writing when it died.
struct KilledWriters : StoreDir {
  // Never returns, which matters because it runs in a forked child that would otherwise carry on
  // with the test itself. The value is stored first and reported second, so the pipe can lag
  // behind the store by one but never run ahead of it.
  static void writer(const fs::path& file, const std::string& key, int out, bool reopen) {
    std::optional<Prefs> p;
    for (int i = 1;; ++i) {
      if (!p || reopen) {
        // The old store is closed before the pause, so the other writer can take it during that
        // time.
        p.reset();
        if (reopen) std::this_thread::sleep_for(std::chrono::microseconds(200));  // let the other one in
        Prefs::Options o;
        o.lockWaitSeconds = -1;
        p.emplace(file, std::move(o));
      }
      p->setInt(key, i);
      // POSIX writes a few bytes to a pipe in one piece, so a kill cannot leave half a number for
      // the reader.
      if (::write(out, &i, sizeof i) != sizeof i) ::_exit(1);
    }
  }

  void run(int rounds, const std::vector<std::string>& keys, bool reopen) {
    // A fixed seed repeats the same delays on each run, although the scheduling still varies.
    std::mt19937 rng(12345);
    std::vector<int> last(keys.size(), 0);
    for (int round = 0; round < rounds; ++round) {
      std::vector<pid_t> kids;
      std::vector<int> pipes;
      for (size_t k = 0; k < keys.size(); ++k) {
        // The parent must close its copy of the write end after the fork; otherwise the draining
        // loop further down would never see the end of the pipe and would hang.
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
          ::close(fds[0]);
          writer(file, keys[k], fds[1], reopen);
        }
        ::close(fds[1]);
        kids.push_back(pid);
        pipes.push_back(fds[0]);
      }
      // Kill at a random moment once every writer is writing.
      std::vector<int> first(keys.size(), 0);
      // Blocks until each writer has completed one save. The value is kept in case no other
      // follows before the kill.
      for (size_t k = 0; k < keys.size(); ++k)
        ASSERT_EQ(::read(pipes[k], &first[k], sizeof(int)), ssize_t(sizeof(int)));
      std::this_thread::sleep_for(
          std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng)));
      for (pid_t pid : kids) ::kill(pid, SIGKILL);
      // Once the children are reaped nothing more is written, and what they had sent can still be
      // read from the pipes.
      for (pid_t pid : kids) ::waitpid(pid, nullptr, 0);
      for (size_t k = 0; k < keys.size(); ++k) {
        int v = 0, got = first[k];
        while (::read(pipes[k], &v, sizeof v) == sizeof v) got = v;
        ::close(pipes[k]);
        // A fresh writer counts from 1 again: the store then holds its own count.
        last[k] = got;
      }
      reports.clear();
      // Opened with no wait, so the killed processes must have left no lock behind. It closes at
      // the end of the round, which frees the store for the next writers.
      Prefs p = open();
      ASSERT_TRUE(reports.empty()) << "round " << round << ": " << reports.front();
      for (size_t k = 0; k < keys.size(); ++k) {
        const int stored = p.getInt(keys[k]);
        // A writer killed between saving 42 and reporting it leaves 41 as the last number in the
        // pipe and 42 in the store, hence the allowance of one.
        ASSERT_TRUE(stored == last[k] || stored == last[k] + 1)
            << "round " << round << ": " << keys[k] << " holds " << stored << ", last stored " << last[k];
      }
    }
    EXPECT_TRUE(strayFiles().empty()) << strayFiles().front();
  }
};

// The lone writer keeps one Prefs open throughout, so the kills land among saves and not among
// reopenings.
TEST_F(KilledWriters, OneWriterKilledAtRandomMomentsLosesNothing) { run(300, {"Quest"}, false); }

// Two writers have to reopen for each value, because an open store shuts the other one out. Each
// reopening also loads the other's latest count, so that saving its own key does not put back an
// old value for the other.
TEST_F(KilledWriters, TwoWritersAtOnceKilledAtRandomMomentsLoseNothing) {
  run(200, {"Quest", "TotalScore"}, true);
}

}  // namespace
