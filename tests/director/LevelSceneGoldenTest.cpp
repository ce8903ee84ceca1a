// [director] What every level does to its scene, object by object, at three moments:
// right after it is set up, when its intro has ended in the info box, and a second
// after OK starts play. Each moment is taken as its changes to the scene as built
// (every object that differs, is new or is gone) and compared with the record in
// golden/level<N>.txt, so a change to the level rows (assets/data/levels.json) or the
// cutscenes that moves, shows, hides or retags anything is seen here, named by its
// object.
//
// A deliberate change to the scene is recorded by running the test with
// QUILLORA_UPDATE_GOLDEN=1, which rewrites the dumps; review their diff before
// committing it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"
#include "tests/support/Clicks.h"
#include "tests/support/SceneSnapshot.h"

namespace {

using qtest::SceneSnapshot;

constexpr const char* kMoments[] = {"setup", "intro", "play"};

// The scene without the parts of imported models (everything under a "Model"): their
// pose is the animation's, played from the state on the model's Animator, which stays
// in; no level row moves a bone.
std::vector<std::string> sceneLines(const eng::Scene& scene) {
  std::vector<std::string> out;
  for (std::string& line : SceneSnapshot::lines(scene))
    if (SceneSnapshot::pathOf(line).find("/Model/") == std::string::npos) out.push_back(std::move(line));
  return out;
}

std::filesystem::path goldenFile(int level) {
  return std::filesystem::path(QUILLORA_GOLDEN_DIR) / ("level" + std::to_string(level) + ".txt");
}

// The sections of a golden file: "== <moment>" lines head each one.
std::map<std::string, std::vector<std::string>> readGolden(const std::filesystem::path& file) {
  std::map<std::string, std::vector<std::string>> out;
  std::ifstream in(file);
  std::string moment;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("== ", 0) == 0) {
      moment = line.substr(3);
      out[moment];
    } else if (!line.empty() && !moment.empty())
      out[moment].push_back(line);
  }
  return out;
}

class LevelSceneGolden : public ::testing::TestWithParam<int> {
 protected:
  LevelSceneGolden() {
    engine.service<eng::UiSystem>();
    scenes::registerGameScenes(engine);
  }

  bool visible(const std::string& name) {
    for (eng::GameObject* o : engine.scene().allObjects())
      if (o->name() == name && eng::UiSystem::isVisible(*o)) return true;
    return false;
  }

  // The scene at each moment of the level's start.
  std::map<std::string, std::vector<std::string>> record(int level) {
    std::map<std::string, std::vector<std::string>> out;
    engine.prefs().setInt("Quest", level);
    EXPECT_TRUE(engine.scenes().loadNow(scenes::kLevel));
    const auto built = sceneLines(engine.scene());
    engine.runFrames(1);
    out["setup"] = SceneSnapshot::changes(built, sceneLines(engine.scene()));
    for (double t = 0; t < 15 && !visible("infoBoxOk"); t += 1.0 / 60) engine.frame(1.0 / 60);
    EXPECT_TRUE(visible("infoBoxOk")) << "the intro never ended in the info box";
    out["intro"] = SceneSnapshot::changes(built, sceneLines(engine.scene()));
    EXPECT_TRUE(qtest::clickButton(engine, "infoBoxOk"));
    engine.runSeconds(1);
    out["play"] = SceneSnapshot::changes(built, sceneLines(engine.scene()));
    return out;
  }

  eng::Engine engine;
};

TEST_P(LevelSceneGolden, SceneMatchesItsRecordedDump) {
  const int level = GetParam();
  auto now = record(level);
  if (const char* update = std::getenv("QUILLORA_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream out(goldenFile(level));
    for (const char* moment : kMoments) {
      out << "== " << moment << "\n";
      for (const std::string& line : now[moment]) out << line << "\n";
    }
    GTEST_SKIP() << "rewrote " << goldenFile(level).string();
  }
  auto golden = readGolden(goldenFile(level));
  ASSERT_EQ(golden.size(), std::size(kMoments))
      << goldenFile(level).string() << ": missing or without its moments";
  for (const char* moment : kMoments)
    EXPECT_EQ(SceneSnapshot::compare(golden[moment], now[moment]), "") << "level " << level << ", " << moment;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelSceneGolden, ::testing::Range(0, 27),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
