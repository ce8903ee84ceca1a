// [platform] The advertising stand-in: rewarded outcomes, shows, interstitials, banner.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Advertising.h"

using namespace eng;

namespace {

// Plays ads against an engine stepped in fixed 0.05 s frames and checks when a request is answered
// and what is recorded of it. A rewarded request takes a callback from collect(), which appends
// the outcome to a list; run() then steps the frames that use up the play time, one second or 20
// frames unless a test sets another. Refusals and close() answer within the call, with no frame
// needed. Each test has its own engine, so queued outcomes and the record of requests start empty.
constexpr double kStep = 0.05;

struct AdsFixture : ::testing::Test {
  Engine engine;
  // Taken from the engine above, so the engine must stay declared first: members are initialised
  // in that order.
  Advertising& ads = engine.service<Advertising>();
  std::vector<AdOutcome> outcomes;

  // Outcomes are kept in order of arrival, so a second answer to one request would show up as an
  // extra entry.
  Advertising::RewardCallback collect() {
    return [this](AdOutcome o) { outcomes.push_back(o); };
  }
  // Adding 0.5 rounds to the nearest frame. 0.3 / 0.05 comes out just under 6 in floating point,
  // and plain truncation would run 5 frames.
  void run(double seconds) { engine.runFrames(int(seconds / kStep + 0.5), kStep); }
};

TEST_F(AdsFixture, RewardedVideoFinishesByDefaultAfterItsPlayTime) {
  ASSERT_TRUE(ads.isRewardedReady());
  ads.showRewarded("rewardedVideo", collect());
  EXPECT_TRUE(ads.isShowing());
  // 18 of the 20 frames; the two that follow complete the second.
  run(0.9);
  EXPECT_TRUE(outcomes.empty()) << "not before the video has played";
  run(0.1);
  EXPECT_EQ(outcomes, (std::vector<AdOutcome>{AdOutcome::Finished}));
  EXPECT_FALSE(ads.isShowing());
  run(2.0);
  EXPECT_EQ(outcomes.size(), 1u) << "exactly one outcome";
}

TEST_F(AdsFixture, ScriptedOutcomesAreDeliveredInOrderThenFinishedAgain) {
  ads.scriptOutcome(AdOutcome::Skipped);
  ads.scriptOutcome(AdOutcome::Failed);
  for (int i = 0; i < 3; ++i) {
    ads.showRewarded("rewardedVideo", collect());
    // Each video must end before the next request, or that request would be refused as Failed. The
    // third finds the script used up and falls back to Finished.
    run(1.0);
  }
  EXPECT_EQ(outcomes, (std::vector<AdOutcome>{AdOutcome::Skipped, AdOutcome::Failed, AdOutcome::Finished}));
}

TEST_F(AdsFixture, OutcomeArrivesAtTheStartOfAFrameEvenWhilePaused) {
  // Scale 0 stops scaled game time, so a countdown that used it would never end.
  engine.time().setTimeScale(0);  // a panel is up; ads run in real time
  ads.setPlayTime(0.2);
  ads.showRewarded("rewardedVideo", collect());
  run(0.2);
  EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(AdsFixture, NotReadyAnswersFailedAtOnce) {
  ads.setReady(false);
  EXPECT_FALSE(ads.isRewardedReady());
  ads.scriptOutcome(AdOutcome::Finished);
  ads.showRewarded("rewardedVideo", collect());
  // No frame has run since the request: the refusal comes from inside showRewarded().
  EXPECT_EQ(outcomes, (std::vector<AdOutcome>{AdOutcome::Failed}));
  EXPECT_FALSE(ads.isShowing());
  EXPECT_EQ(ads.scriptedOutcomes(), 1u) << "the script waits for a video that shows";
  ASSERT_EQ(ads.shows().size(), 1u);
  EXPECT_FALSE(ads.shows()[0].shown);
}

TEST_F(AdsFixture, SecondRequestWhileOneShowsFails) {
  ads.showRewarded("rewardedVideo", collect());
  EXPECT_FALSE(ads.isRewardedReady());
  EXPECT_FALSE(ads.isVideoReady());
  ads.showRewarded("rewardedVideo", collect());
  // The refusal arrives first although its request came second, and the video already showing
  // still finishes with its own answer.
  EXPECT_EQ(outcomes, (std::vector<AdOutcome>{AdOutcome::Failed}));
  run(1.0);
  EXPECT_EQ(outcomes, (std::vector<AdOutcome>{AdOutcome::Failed, AdOutcome::Finished}));
}

TEST_F(AdsFixture, ClosingARewardedVideoEarlySkipsIt) {
  ads.showRewarded("rewardedVideo", collect());
  run(0.3);
  EXPECT_NEAR(ads.secondsLeft(), 0.7, 1e-6);
  ads.close();
  EXPECT_EQ(outcomes, (std::vector<AdOutcome>{AdOutcome::Skipped}));
  EXPECT_FALSE(ads.isShowing());
}

TEST_F(AdsFixture, CallbackMayAskForTheNextVideo) {
  int asked = 0;
  // Held in a named std::function so that the lambda can pass itself on by reference; it has to
  // outlive the last video. The first video must no longer count as showing when its callback
  // runs, or the nested request would be answered Failed.
  std::function<void(AdOutcome)> again = [&](AdOutcome o) {
    outcomes.push_back(o);
    if (++asked < 2) ads.showRewarded("rewardedVideo", again);
  };
  ads.showRewarded("rewardedVideo", again);
  run(2.0);
  EXPECT_EQ(outcomes, (std::vector<AdOutcome>{AdOutcome::Finished, AdOutcome::Finished}));
}

TEST_F(AdsFixture, FullScreenVideoShowsForItsPlayTime) {
  EXPECT_TRUE(ads.showVideo());
  ASSERT_NE(ads.showing(), nullptr);
  EXPECT_EQ(ads.showing()->kind, AdKind::Video);
  run(1.0);
  EXPECT_FALSE(ads.isShowing());
  ads.setReady(false);
  EXPECT_FALSE(ads.showVideo());
  EXPECT_FALSE(ads.isShowing());
}

TEST_F(AdsFixture, InterstitialMustBeLoadedAndIsUsedUpByShowing) {
  EXPECT_FALSE(ads.showInterstitial()) << "nothing loaded";
  ads.loadInterstitial();
  EXPECT_TRUE(ads.isInterstitialLoaded());
  EXPECT_TRUE(ads.showInterstitial());
  EXPECT_FALSE(ads.isInterstitialLoaded());
  // Lets the interstitial end, so that the next refusal is due to nothing being loaded and not to
  // an ad still on screen.
  run(1.0);
  EXPECT_FALSE(ads.showInterstitial());
  ads.setReady(false);
  ads.loadInterstitial();
  EXPECT_FALSE(ads.isInterstitialLoaded()) << "no fill, no load";
}

TEST_F(AdsFixture, BannerAppearsWhereAskedUntilHidden) {
  ads.requestBanner(BannerPosition::Top);
  EXPECT_TRUE(ads.bannerVisible());
  EXPECT_EQ(ads.bannerPosition(), BannerPosition::Top);
  ads.hideBanner();
  EXPECT_FALSE(ads.bannerVisible());
  // A banner needs ads to be ready as well; the request is dropped and nothing appears.
  ads.setReady(false);
  ads.requestBanner(BannerPosition::Bottom);
  EXPECT_FALSE(ads.bannerVisible());
}

TEST_F(AdsFixture, EveryRequestIsRecorded) {
  ads.scriptOutcome(AdOutcome::Skipped);
  ads.showRewarded("rewardedVideo", collect());
  run(1.0);
  ads.showVideo();
  run(1.0);
  // Nothing was loaded, so this is refused, yet it still gets its entry, with shown false.
  ads.showInterstitial();
  const auto& shows = ads.shows();
  ASSERT_EQ(shows.size(), 3u);
  EXPECT_EQ(shows[0].kind, AdKind::Rewarded);
  EXPECT_EQ(shows[0].placement, "rewardedVideo");
  EXPECT_EQ(shows[0].outcome, AdOutcome::Skipped);
  EXPECT_TRUE(shows[0].shown);
  EXPECT_EQ(shows[1].kind, AdKind::Video);
  EXPECT_NEAR(shows[1].requestedAt, 1.0, 1e-6);
  EXPECT_EQ(shows[2].kind, AdKind::Interstitial);
  EXPECT_FALSE(shows[2].shown);
}

TEST(AdvertisingReplaced, ReplacementServiceStillGetsItsFrames) {
  Engine engine;
  // Creates the first instance before it is replaced, so the test covers a swap and not just a
  // first registration. The service is then fetched anew, as a reference to the old one would no
  // longer do.
  engine.service<Advertising>();
  engine.setService(std::make_unique<Advertising>(engine));
  std::vector<AdOutcome> got;
  engine.service<Advertising>().showRewarded("r", [&](AdOutcome o) { got.push_back(o); });
  // 30 frames are 1.5 s, past the one second of play time.
  engine.runFrames(30, kStep);
  EXPECT_EQ(got, (std::vector<AdOutcome>{AdOutcome::Finished}));
}

}  // namespace
