// [services] The player sees "Progress could not be saved" when a save fails, for a
// few seconds and again in each new scene, and no more once saving works again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"
#include "services/SaveNotice.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

// Searches the text dump of the current scene, so it follows a scene change without holding on to
// a notice object.
bool noticeShown(eng::Engine& engine) {
  for (const std::string& line : eng::UiSystem::dump(engine.scene()))
    if (line.find("Progress could not be saved") != std::string::npos) return true;
  return false;
}

// Runs an engine whose store lies in a folder that can be broken and mended. The process id in the
// path keeps test processes that run side by side apart. folder is built from dir, so dir must
// stay declared before it.
struct SaveNoticeFixture : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("quillora-notice-" + std::to_string(::getpid()));
  fs::path folder = dir / "store";
  std::unique_ptr<eng::Engine> engine;
  std::vector<std::string> alerts;

  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(folder);
    eng::EngineConfig config;
    config.prefsPath = folder / "prefs.json";
    config.prefsAlert = [this](const std::string& l) { alerts.push_back(l); };
    engine = std::make_unique<eng::Engine>(config);
    engine->scenes().registerScene("A", [](eng::Scene&) {});
    engine->scenes().registerScene("B", [](eng::Scene&) {});
    engine->scenes().loadNow("A");
    SaveNotice::install(*engine);
  }
  void TearDown() override {
    // The engine goes first, because its alert callback writes to alerts, which is declared later
    // and would be destroyed before it.
    engine.reset();
    fs::remove_all(dir);
  }
  // Saving fails while a file stands where the store's folder was.
  void breakTheFolder() {
    // The folder must go before a file can take its path. With a plain file there, nothing can be
    // created beneath it.
    fs::remove_all(folder);
    std::ofstream(folder) << "in the way";
  }
  void mendTheFolder() {
    fs::remove(folder);
    fs::create_directories(folder);
  }
};

TEST_F(SaveNoticeFixture, ShowsWhileSavesFailAndGoesWhenTheyWork) {
  engine->prefs().setInt("Quest", 1);
  engine->runFrames(2);
  EXPECT_FALSE(noticeShown(*engine)) << "saving works";

  breakTheFolder();
  engine->prefs().setInt("Quest", 2);
  engine->runFrames(1);
  EXPECT_TRUE(noticeShown(*engine));
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_NE(alerts[0].find("progress could not be saved"), std::string::npos) << alerts[0];

  // Half a second over the display time, so the check does not sit on the boundary.
  engine->runSeconds(SaveNotice::kShowSeconds + 0.5);
  EXPECT_FALSE(noticeShown(*engine)) << "it leaves the screen after a while";
  engine->scenes().loadNow("B");
  engine->runFrames(1);
  EXPECT_TRUE(noticeShown(*engine)) << "a new scene shows it again while saving fails";

  mendTheFolder();
  // A fresh change after the repair gives the store something to save.
  engine->prefs().setInt("Quest", 3);
  engine->runFrames(1);
  EXPECT_FALSE(noticeShown(*engine));
  EXPECT_EQ(alerts.size(), 1u);
  // A second Prefs object reads the file itself, so the value cannot come from the engine's
  // memory.
  EXPECT_EQ(eng::Prefs(folder / "prefs.json").getInt("Quest"), 3) << "the pending values reached the disk";
}

}  // namespace
}  // namespace game::test
