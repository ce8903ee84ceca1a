/*
 * Starts the video network and shows plain or rewarded videos, with interstitials as the fallback
 * for plain ones. awake() keeps one manager across scene loads, and start() finds the second
 * network's interstitial and initialises the video service when online. Both rewarded calls go
 * through showRewarded(); they differ in who handles the outcome, this class or the caller.
 * Outcomes handled here are passed on through preference flags.
 */
#include "services/VideoAdsManager.h"

#include "director/PrefKeys.h"
#include "director/SavedNumbers.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/platform/Reachability.h"
#include "services/AdNetworks.h"
#include "services/BannerAdsManager.h"
#include "services/InterstitialNetwork.h"
#include "services/ServiceInstances.h"

namespace game {

namespace keys = prefkeys;

// Null before a manager's awake() has claimed the slot, and again once its object is gone.
VideoAdsManager* VideoAdsManager::Instance(eng::Engine& engine) {
  return engine.service<ServiceInstances>().videoAds.get();
}

void VideoAdsManager::awake() {
  auto& slot = engine().service<ServiceInstances>().videoAds;
  // A manager that arrives while another is alive destroys its own object and leaves the slot
  // alone.
  if (slot && slot.get() != this) {
    scene().destroy(&gameObject());
    return;
  }
  slot = ref<VideoAdsManager>();
  engine().service<VideoAdsSlot>().live = slot;
  gameObject().setSurvivesLoads(true);
}

void VideoAdsManager::start() {
  // Cleared first, so the handle stays empty when the scene has no such component; users of it
  // must check.
  fbads = eng::Ref<InterstitialNetwork>();
  if (auto* found = scene().findObjectOfType<InterstitialNetwork>())
    fbads = found->ref<InterstitialNetwork>();
  if (!reachable()) return;
  if (fbads) fbads->LoadInterstitial();
  initializeVideoService();
}

// The checks run in order and the first that fails is the one logged.
void VideoAdsManager::initializeVideoService() {
  AdNetworks& net = engine().service<AdNetworks>();
  if (androidGameID.empty()) {
    log().write("VideoAdsManager: the game ID for the video ads is empty");
    return;
  }
  if (!net.supported) {
    log().write("VideoAdsManager: video ads are not supported on this platform");
    return;
  }
  if (net.isVideoInitialized()) {
    log().write("VideoAdsManager: video ads are already initialised");
    return;
  }
  log().write("Initialising video ads with game ID " + androidGameID + ", test mode " +
              (enableTestMode ? "enabled" : "disabled"));
  net.initializeVideo(androidGameID, enableTestMode);
}

bool VideoAdsManager::reachable() const { return engine().service<eng::Reachability>().isReachable(); }

bool VideoAdsManager::IsVideoReady() const {
  return reachable() && engine().service<eng::Advertising>().isVideoReady();
}

void VideoAdsManager::ShowVideoAd() {
  if (!reachable()) return;
  auto& ads = engine().service<eng::Advertising>();
  if (ads.isVideoReady()) {
    ads.showVideo();
    return;
  }
  // Looked up at each call, since this manager outlives the scene it was created in.
  if (auto* manager = scene().findObjectOfType<BannerAdsManager>()) manager->ShowInterstitial();
}

void VideoAdsManager::ShowVideoAdfb() {
  if (!reachable()) return;
  auto& ads = engine().service<eng::Advertising>();
  if (ads.isVideoReady()) {
    ads.showVideo();
    return;
  }
  if (fbads) fbads->ShowInterstitial();
}

// The callback holds a handle instead of `this`, because the object may be gone when the outcome
// arrives; the outcome is then dropped.
void VideoAdsManager::ShowRewardedVideoAd() {
  auto self = ref<VideoAdsManager>();
  showRewarded([self](eng::AdOutcome result) {
    if (!self) return;
    self->HandleShowResult(result);
    self->prefs().flushChanges();
  });
}

// The caller's handler takes the place of HandleShowResult(), so no coins or watch flags are set
// here. The engine is captured separately so that onResult and the flush still run when this
// component is gone. The flush comes last to include whatever onResult wrote.
void VideoAdsManager::ShowRewardedVideoAd(std::function<void(eng::AdOutcome)> onResult) {
  auto self = ref<VideoAdsManager>();
  eng::Engine* engine = &this->engine();
  showRewarded([self, onResult, engine](eng::AdOutcome result) {
    if (self) self->logResult(result);
    if (onResult) onResult(result);
    // The reward is on disk before the frame that takes the video's panel away.
    engine->prefs().flushChanges();
  });
}

// Being offline also ends here without calling `done`, so callers must not depend on an outcome
// arriving.
void VideoAdsManager::showRewarded(std::function<void(eng::AdOutcome)> done) {
  if (!reachable()) return;
  auto& ads = engine().service<eng::Advertising>();
  // With nothing ready no request is made, so no outcome arrives.
  if (!ads.isRewardedReady()) return;
  ads.showRewarded(kRewardedPlacement, std::move(done));
}

void VideoAdsManager::logResult(eng::AdOutcome result) {
  switch (result) {
    case eng::AdOutcome::Failed: log().write("Video failed to show."); break;
    case eng::AdOutcome::Skipped: log().write("Video was skipped."); break;
    case eng::AdOutcome::Finished: log().write("Video completed."); break;
  }
}

// A failed or skipped video leaves kX2Coins as it was, so a pending coin reward remains for the
// next finished one.
void VideoAdsManager::HandleShowResult(eng::AdOutcome result) {
  logResult(result);
  if (result == eng::AdOutcome::Finished)
    watchedvideo();
  else
    prefs().setInt(keys::kWatchYes, 0);
}

// A pending kX2Coins pays 200 coins and is cleared, so the next video does not pay again;
// kWatchYes is left untouched. Without it, no coins are added and kWatchYes is set to 1 instead.
void VideoAdsManager::watchedvideo() {
  eng::Prefs& p = prefs();
  if (p.getInt(keys::kX2Coins) == 1) {
    SavedNumbers::addCoins(p, 200);
    p.setInt(keys::kX2Coins, 0);
    p.setInt(keys::kChangeScoreText, 1);
    return;
  }
  p.setInt(keys::kChangeScoreText, 0);
  p.setInt(keys::kWatchYes, 1);
}

}  // namespace game
