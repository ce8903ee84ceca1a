// [director] The director's earning and reporting hooks reach the right service: the
// video after a level through the run's video-ads manager when there is one, else
// from the advertising service itself; banners; store pages; analytics.

#include <gtest/gtest.h>

#include "director/Monetisation.h"
#include "director/VideoAds.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Advertising.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/UrlHandler.h"

namespace game::test {
namespace {

// Drives Monetisation against a real engine whose services record what reaches them, with a fake
// ads manager that only counts its calls. The fake sits on the owner object in every test, but it
// becomes the run's manager only once its reference is put into VideoAdsSlot, and the two video
// tests differ in that step. Each of them checks both routes: the expected one got the video and
// the other got nothing.
struct FakeVideoAds : eng::Component, VideoAds {
  int shows = 0;
  void ShowVideoAd() override { ++shows; }
};

class MonetisationTest : public ::testing::Test {
 protected:
  MonetisationTest() : owner(engine.scene().create("Director")), money(*owner->addComponent<FakeVideoAds>()) {
    engine.service<eng::Advertising>().setReady(true);
  }
  const std::vector<eng::AdShow>& shows() { return engine.service<eng::Advertising>().shows(); }

  // Members are built in the order they are declared, so this order matters: owner is created in
  // the engine's scene, and money takes the component that was added to owner.
  eng::Engine engine;
  eng::GameObject* owner;
  Monetisation money;
};

TEST_F(MonetisationTest, TheVideoAfterALevelGoesThroughTheRunsManagerWhenItHasOne) {
  auto* manager = owner->getComponent<FakeVideoAds>();
  engine.service<VideoAdsSlot>().live = manager->ref<FakeVideoAds>();
  money.showVideoAd();
  EXPECT_EQ(manager->shows, 1);
  EXPECT_TRUE(shows().empty());
}

TEST_F(MonetisationTest, WithoutAManagerTheAdvertisingServiceShowsTheVideo) {
  money.showVideoAd();
  ASSERT_EQ(shows().size(), 1u);
  EXPECT_EQ(shows()[0].kind, eng::AdKind::Video);
  EXPECT_EQ(owner->getComponent<FakeVideoAds>()->shows, 0);
}

TEST_F(MonetisationTest, BannerStorePagesAndEventsReachTheirServices) {
  auto& ads = engine.service<eng::Advertising>();
  money.requestBanner();
  EXPECT_TRUE(ads.bannerVisible());
  EXPECT_EQ(ads.bannerPosition(), eng::BannerPosition::Top);
  money.hideBanner();
  EXPECT_FALSE(ads.bannerVisible());

  money.openStorePage();
  money.openPembrickPage();
  // Both requests are compared as one list, so the order of the two calls above counts.
  EXPECT_EQ(engine.service<eng::UrlHandler>().requested(),
            (std::vector<std::string>{Monetisation::kStorePage, Monetisation::kPembrickPage}));

  money.sendEvent("Level Play3");
  EXPECT_EQ(engine.service<eng::Analytics>().count("Level Play3"), 1u);
}

}  // namespace
}  // namespace game::test
