// [frontend] Rewards never wait on an advert: a video's reward is on disk in the very
// frame its outcome arrives, paid once; a missing, failed or skipped video leaves
// every screen with its way on.

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "FrontEndFixture.h"
#include "director/SceneNames.h"
#include "engine/core/Component.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/platform/Advertising.h"
#include "services/VideoAdsManager.h"

namespace fe {
namespace {

// Reads the store file in the frame's update, after the ad's outcome (delivered at
// the frame's start) and before the engine's own end-of-frame save.
struct DiskProbe : eng::Component {
  std::filesystem::path file;
  bool rewardInMemory = false;
  bool rewardOnDisk = false;
  void update() override {
    if (rewardInMemory || prefs().getInt("car1") != 1) return;
    rewardInMemory = true;
    std::ifstream in(file);
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    rewardOnDisk = j.is_object() && j.value("car1", 0) == 1;
  }
};

class Rewards : public FrontEndTest {};

TEST_F(Rewards, AFinishedVideosRewardIsSavedInTheFrameItArrivesAndPaidOnce) {
  open(scenes::kLogo);  // the run's ads services
  auto* probe = engine->scene().create("Probe")->addComponent<DiskProbe>();
  probe->file = dir / "prefs.json";
  int paid = 0;
  auto* ads = game::VideoAdsManager::Instance(*engine);
  ASSERT_NE(ads, nullptr);
  ads->ShowRewardedVideoAd([this, &paid](eng::AdOutcome o) {
    if (o != eng::AdOutcome::Finished) return;
    ++paid;
    engine->prefs().setInt("car1", 1);
  });
  runSeconds(3);
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(probe->rewardInMemory);
  EXPECT_TRUE(probe->rewardOnDisk) << "the reward waited for the end of the frame";
}

TEST_F(Rewards, NoVideoReadyLeavesEveryOfferWithAWayOn) {
  open(scenes::kLogo);
  engine->service<eng::Advertising>().setReady(false);
  engine->prefs().setInt("TotalScore", 0);
  open(scenes::kPlayerSelection);
  ASSERT_TRUE(click("nextteam"));
  ASSERT_TRUE(click("bikeselect"));  // too few coins: the video offer
  ASSERT_TRUE(click("watchVideo"));
  runSeconds(2);
  EXPECT_EQ(engine->prefs().getInt("car1"), 0);
  ASSERT_TRUE(click("OK")) << "the offer still closes";
  runSeconds(0.2);
  ASSERT_TRUE(click("backteam"));
  runSeconds(0.5);
  EXPECT_TRUE(visible("playlevel")) << "the free pupil still plays";
}

}  // namespace
}  // namespace fe
