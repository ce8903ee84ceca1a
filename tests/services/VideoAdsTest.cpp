// [services] The video ads layer: one manager for the whole run, rewarded outcomes
// turned into store values, the offline rules, the late banner start-up and the
// level-skip event.
#include <gtest/gtest.h>

#include <algorithm>

#include "director/PrefKeys.h"
#include "director/VideoAds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/platform/Advertising.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Reachability.h"
#include "services/AdNetworks.h"
#include "services/BannerAdsManager.h"
#include "services/CheckInternet.h"
#include "services/InterstitialNetwork.h"
#include "services/VideoAdsManager.h"
#include "services/watchvideo.h"

namespace {

constexpr double kDt = 1.0 / 60.0;

// Drives the ads manager through an engine with two scenes that carry the same set of services.
// Going from First to Second therefore brings in a second manager, which is what the
// single-manager test needs.
class VideoAds : public ::testing::Test {
 protected:
  VideoAds() {
    for (const char* name : {"First", "Second"})
      engine.scenes().registerScene(name, [](eng::Scene& s) { addServices(s); });
  }
  // The game id and the link from the banner to the interstitial component are set before
  // endBuild(), so they are in place when the build closes.
  static void addServices(eng::Scene& s) {
    s.beginBuild();
    eng::GameObject* obj = s.create("AdsManager");
    obj->addComponent<game::VideoAdsManager>()->androidGameID = "game-1";
    obj->addComponent<game::CheckInternet>();
    auto* banner = obj->addComponent<game::BannerAdsManager>();
    banner->fbads = obj->addComponent<game::InterstitialNetwork>()->ref<game::InterstitialNetwork>();
    s.endBuild();
  }
  // Loads the first scene and runs one frame. A failed ASSERT here leaves boot() but not the test
  // that called it.
  void boot() {
    ASSERT_TRUE(engine.scenes().loadNow("First"));
    engine.frame(kDt);
  }
  // Counts whole log lines equal to "loaded", so a repeated banner start shows up as 2.
  size_t loadedLines() {
    const auto& lines = engine.log().lines();
    return size_t(std::count(lines.begin(), lines.end(), "loaded"));
  }
  // Asks for the instance on each call instead of storing it, so a test would notice if another
  // manager had taken over.
  game::VideoAdsManager* ads() { return game::VideoAdsManager::Instance(engine); }
  eng::Prefs& prefs() { return engine.prefs(); }
  eng::Advertising& platform() { return engine.service<eng::Advertising>(); }

  eng::Engine engine;
};

TEST_F(VideoAds, OneManagerLivesAcrossScenesAndLaterCopiesRemoveThemselves) {
  boot();
  game::VideoAdsManager* first = ads();
  ASSERT_NE(first, nullptr);
  engine.scenes().load("Second");
  // The scene change and the removal of the second copy must both be done within these two frames.
  engine.runFrames(2);
  EXPECT_EQ(ads(), first);
  EXPECT_EQ(game::VideoAds::live(engine), static_cast<game::VideoAds*>(first))
      << "the director reaches the same manager through its slot";
  EXPECT_EQ(engine.scene().findObjectsOfType<game::VideoAdsManager>().size(), 1u);
  EXPECT_EQ(engine.scene().findObjectsOfType<game::CheckInternet>().size(), 1u);
  EXPECT_EQ(engine.service<game::AdNetworks>().videoGameId(), "game-1");
}

TEST_F(VideoAds, TheDirectorsSlotEmptiesWhenTheManagerGoes) {
  EXPECT_EQ(game::VideoAds::live(engine), nullptr) << "none before the logo made one";
  boot();
  ASSERT_NE(game::VideoAds::live(engine), nullptr);
  engine.scene().destroy(&ads()->gameObject());
  // The slot is read after a frame, not directly after destroy().
  engine.frame(kDt);
  EXPECT_EQ(game::VideoAds::live(engine), nullptr);
}

// With X2coins at 1 the score goes from 50 to 250, the flag is used up and WatchYes stays 0. With
// X2coins at 0 the score stays 50 and WatchYes becomes 1. The loop never resets changeScoreText,
// so the second case also needs the 1 from the first to be cleared.
TEST_F(VideoAds, AFinishedVideoPaysDoubleCoinsOrLeavesTheMenuReward) {
  struct Case {
    int x2;
    int coins, watchYes, changed, x2After;
  } cases[] = {{1, 250, 0, 1, 0}, {0, 50, 1, 0, 0}};
  boot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x2);
    prefs().setInt("TotalScore", 50);
    prefs().setInt("WatchYes", 0);
    prefs().setInt("X2coins", c.x2);
    ads()->ShowRewardedVideoAd();
    // Long enough for the video to end and its outcome to arrive.
    engine.runSeconds(1.2, kDt);
    EXPECT_EQ(prefs().getInt("TotalScore"), c.coins);
    EXPECT_EQ(prefs().getInt("WatchYes"), c.watchYes);
    EXPECT_EQ(prefs().getInt("changeScoreText"), c.changed);
    EXPECT_EQ(prefs().getInt("X2coins"), c.x2After);
    EXPECT_TRUE(engine.log().contains("Video completed."));
  }
}

TEST_F(VideoAds, FailedAndSkippedVideosClearTheReward) {
  struct Case {
    eng::AdOutcome outcome;
    const char* line;
  } cases[] = {{eng::AdOutcome::Failed, "Video failed to show."},
               {eng::AdOutcome::Skipped, "Video was skipped."}};
  boot();
  for (const Case& c : cases) {
    // Starts from 1, so a handler that leaves the key alone fails.
    prefs().setInt("WatchYes", 1);
    // The outcome is handed straight to the handler, so no real show has to fail or be skipped.
    ads()->HandleShowResult(c.outcome);
    EXPECT_EQ(prefs().getInt("WatchYes"), 0);
    EXPECT_TRUE(engine.log().contains(c.line));
  }
}

TEST_F(VideoAds, AScreenRewardedVideoNeverAlsoPaysTheMenu) {
  boot();
  std::vector<eng::AdOutcome> got;
  // With a callback the outcome belongs to the caller, so WatchYes must stay untouched. Collecting
  // outcomes in a vector also catches one that is delivered twice.
  ads()->ShowRewardedVideoAd([&](eng::AdOutcome o) { got.push_back(o); });
  engine.runSeconds(1.2, kDt);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], eng::AdOutcome::Finished);
  EXPECT_EQ(prefs().getInt("WatchYes"), 0);
}

TEST_F(VideoAds, OfflineEveryShowDoesNothingAndNoOutcomeComes) {
  boot();
  // The network goes after boot(), so the manager has started normally and it is the show calls
  // themselves that must refuse.
  engine.service<eng::Reachability>().setReachable(false);
  const size_t before = platform().shows().size();
  int outcomes = 0;
  ads()->ShowVideoAd();
  ads()->ShowVideoAdfb();
  ads()->ShowRewardedVideoAd([&](eng::AdOutcome) { ++outcomes; });
  EXPECT_FALSE(ads()->IsVideoReady());
  // The same wait in which a video finishes in the tests above, so a late outcome would be caught.
  engine.runSeconds(1.2, kDt);
  EXPECT_EQ(platform().shows().size(), before);
  EXPECT_EQ(outcomes, 0);
}

TEST_F(VideoAds, WithNoVideoReadyTheFullScreenAskFallsBackToAnInterstitial) {
  boot();
  // The fallback needs an interstitial that is already loaded.
  platform().loadInterstitial();
  ads()->ShowRewardedVideoAd();  // a video is showing now, so no other is ready
  ads()->ShowVideoAd();
  // back() is the newest show. The rewarded video started just before sits ahead of it in the
  // list.
  EXPECT_EQ(platform().shows().back().kind, eng::AdKind::Interstitial);
}

TEST_F(VideoAds, StartingOfflineInitialisesBannersOnceWhenTheNetworkComes) {
  auto& net = engine.service<eng::Reachability>();
  // Must come before boot(), or the start-up would already see a network.
  net.setReachable(false);
  boot();
  auto& networks = engine.service<game::AdNetworks>();
  EXPECT_FALSE(networks.isBannerInitialized());
  EXPECT_FALSE(networks.isVideoInitialized()) << "skipped while offline";
  net.setReachable(true);
  engine.frame(kDt);
  EXPECT_EQ(networks.bannerInitCount(), 1);
  EXPECT_EQ(loadedLines(), 1u);
  EXPECT_TRUE(platform().bannerVisible());
  // A second loss and return of the network. Both counts must stay at 1, so the start-up cannot
  // hang on every change to reachable.
  net.setReachable(false);
  engine.frame(kDt);
  net.setReachable(true);
  engine.runFrames(3);
  EXPECT_EQ(loadedLines(), 1u);
  EXPECT_EQ(networks.bannerInitCount(), 1);
}

TEST_F(VideoAds, AnEmptyGameIdSkipsTheVideoStartUp) {
  // This scene leaves androidGameID at its default, unlike the ones built by addServices(). The
  // log line checked below ties the skipped start-up to the empty id and not to the network.
  engine.scenes().registerScene(
      "NoId", [](eng::Scene& s) { s.create("AdsManager")->addComponent<game::VideoAdsManager>(); });
  ASSERT_TRUE(engine.scenes().loadNow("NoId"));
  engine.frame(kDt);
  EXPECT_FALSE(engine.service<game::AdNetworks>().isVideoInitialized());
  EXPECT_TRUE(engine.log().contains("game ID for the video ads is empty"));
}

TEST_F(VideoAds, TheSkipEventNamesTheNextLevel) {
  // The event name carries the stored quest plus one, so 4 gives 5.
  prefs().setInt("Quest", 4);
  auto* skip = engine.scene().create("Director")->addComponent<game::watchvideo>();
  skip->watchVideo();
  const auto* e = engine.service<eng::Analytics>().last();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->name, "Watching Video to Skip Level from 5");
  EXPECT_TRUE(e->params.empty());
  EXPECT_TRUE(engine.log().contains("Watching Video to Skip Level from 5"));
}

}  // namespace
