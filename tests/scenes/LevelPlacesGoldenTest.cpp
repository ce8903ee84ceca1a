// [scenes] The level scene's placed things, object by object, against the record in
// golden/places.txt taken when they were still laid out in code: the places file must
// build the same objects (names, order, activity, tags, transforms and what each
// component shows). Recorded are the trees the places lay (the pupils, the ground, the
// yard, the school, the lab, the outside areas, the roads, the world's props, the
// train line and the cameras), as built and three seconds into level 0 with a
// footprint, a train and the ground's tiles made from their templates. The parts of
// imported models (everything under a "Model") come from the model files and are left
// out. The built scene is the same for every level; the areas' levels check that.
//
// A deliberate change is recorded by running the test with QUILLORA_UPDATE_GOLDEN=1,
// which rewrites the record; review its diff before committing it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"
#include "tests/support/SceneSnapshot.h"

namespace {

using qtest::SceneSnapshot;

const std::set<std::string> kPlacedRoots = {"Pupils",         "Ground",     "Front",           "School",
                                            "ChemistryClass", "OutSide",    "Roads",           "WorldProps",
                                            "TrainLine",      "MainCam",    "CutSceneCam",     "Train(Clone)",
                                            "PupilPlaces",    "MeatPoints", "Footprint(Clone)"};

// The ground's other tiles, "GroundTile<column><row>", are made from the template.
bool placedRoot(const std::string& root) {
  return kPlacedRoots.count(root) || root.starts_with("GroundTile");
}

std::vector<std::string> placedLines(const eng::Scene& scene) {
  std::vector<std::string> out;
  for (std::string& line : SceneSnapshot::lines(scene)) {
    const std::string path = SceneSnapshot::pathOf(line);
    const std::string root = path.substr(0, path.find_first_of("/#"));
    if (placedRoot(root) && path.find("/Model/") == std::string::npos) out.push_back(std::move(line));
  }
  return out;
}

const std::filesystem::path kGolden = std::filesystem::path(QUILLORA_PLACES_GOLDEN_DIR) / "places.txt";

// The sections of the record: "== <moment>" lines head each one.
std::map<std::string, std::vector<std::string>> readGolden() {
  std::map<std::string, std::vector<std::string>> out;
  std::ifstream in(kGolden);
  std::string moment;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("== ", 0) == 0)
      out[moment = line.substr(3)];
    else if (!line.empty() && !moment.empty())
      out[moment].push_back(line);
  }
  return out;
}

bool updating() {
  const char* update = std::getenv("QUILLORA_UPDATE_GOLDEN");
  return update && std::string(update) == "1";
}

class LevelPlaces : public ::testing::Test {
 protected:
  LevelPlaces() {
    engine.service<eng::UiSystem>();
    scenes::registerGameScenes(engine);
  }

  std::vector<std::string> built(int level) {
    engine.prefs().setInt("Quest", level);
    EXPECT_TRUE(engine.scenes().loadNow(scenes::kLevel));
    return placedLines(engine.scene());
  }

  eng::Engine engine;
};

TEST_F(LevelPlaces, BuiltAndRunningSceneMatchesTheRecord) {
  std::map<std::string, std::vector<std::string>> now;
  now["built"] = built(0);
  engine.runSeconds(3);
  engine.scene().spawn("Footprint", {1, 0.83f, 2});
  engine.scene().spawn("Train", {15, 0, 28});
  now["running"] = placedLines(engine.scene());
  if (updating()) {
    std::ofstream out(kGolden);
    for (const auto& [moment, lines] : now) {
      out << "== " << moment << "\n";
      for (const std::string& line : lines) out << line << "\n";
    }
    GTEST_SKIP() << "rewrote " << kGolden.string();
  }
  auto golden = readGolden();
  ASSERT_EQ(golden.size(), now.size()) << kGolden.string() << ": missing or without its moments";
  for (const auto& [moment, lines] : now)
    EXPECT_EQ(SceneSnapshot::compare(golden[moment], lines), "") << moment;
}

// The levels whose areas between them hold every set: the classrooms and the bus (0),
// the pitch (11), the ride (12), the pool (14), the lab (21).
class LevelPlacesByLevel : public LevelPlaces, public ::testing::WithParamInterface<int> {};

TEST_P(LevelPlacesByLevel, BuildsTheSameSceneAsRecorded) {
  if (updating()) GTEST_SKIP();
  EXPECT_EQ(SceneSnapshot::compare(readGolden()["built"], built(GetParam())), "");
}

INSTANTIATE_TEST_SUITE_P(AreaLevels, LevelPlacesByLevel, ::testing::Values(0, 11, 12, 14, 21),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
