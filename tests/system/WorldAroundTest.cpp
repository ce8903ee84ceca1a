// [system][world] The world around the school in the real level scene: the ground
// re-centres under the pupil riding out to the road, the pupil leaves footprints
// when moving on foot, and trains pass on their line beyond the track.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/bot/Autoplay.h"
#include "director/QuestManager.h"
#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"
#include "world/InfiniteTerrain.h"

namespace {

class WorldAround : public ::testing::Test {
 protected:
  WorldAround() {
    engine.service<eng::UiSystem>();
    scenes::registerGameScenes(engine);
  }
  void load(int level) {
    bot = app::bot::makeAutoplay(engine, app::bot::Goal::Win);
    engine.prefs().setInt("Quest", level);
    ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel));
  }
  eng::GameObject* pupil() {
    auto* qm = engine.scene().findObjectOfType<game::QuestManager>();
    return qm ? qm->selectedPlayer() : nullptr;
  }
  int count(const std::string& name) {
    int n = 0;
    for (eng::GameObject* o : engine.scene().allObjects()) n += o->name() == name;
    return n;
  }

  eng::Engine engine;
  std::unique_ptr<app::bot::Autoplay> bot;
};

TEST_F(WorldAround, TheGroundFollowsTheRiderOutToTheRoad) {
  load(12);
  auto* found = engine.scene().findObjectOfType<game::InfiniteTerrain>();
  ASSERT_NE(found, nullptr);
  eng::Ref<game::InfiniteTerrain> ground = found->ref<game::InfiniteTerrain>();  // empty once the level ends
  engine.runSeconds(1);
  ASSERT_NE(pupil(), nullptr);
  // The road lies far from the school: the ground under the pupil is a tile of its own.
  const eng::Vec3 start = pupil()->transform().position();
  EXPECT_TRUE(ground->centre()->contains(start));
  EXPECT_FALSE(ground->centre()->contains({0, 0, 0}));
  double rode = 0;
  for (; rode < 60 && engine.prefs().getInt("Quest") == 12; rode += 1) {
    engine.runSeconds(1);
    if (!ground || !pupil()) break;
    EXPECT_TRUE(ground->centre()->contains(pupil()->transform().position())) << "at " << rode << " s";
  }
  EXPECT_GT(rode, 5) << "rode a while";
}

TEST_F(WorldAround, RunnersLeaveFootprintsAndTrainsPassBeyondTheTrack) {
  load(22);
  int mostPrints = 0, mostTrains = 0;
  for (double t = 0; t < 40; t += 0.5) {
    engine.runSeconds(0.5);
    mostPrints = std::max(mostPrints, count("Footprint(Clone)"));
    mostTrains = std::max(mostTrains, count("Train(Clone)"));
  }
  EXPECT_GT(mostPrints, 2);
  EXPECT_LE(mostPrints, 20) << "prints go after a few seconds";
  EXPECT_GE(mostTrains, 1);
  EXPECT_LE(mostTrains, 1) << "each train is gone before the next";
}

}  // namespace
