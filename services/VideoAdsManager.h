#pragma once
// The game's layer over the advertising networks; one instance for the whole run.
// The first manager created becomes `Instance` and survives scene loads; a later one
// destroys its own object. It shows full-screen videos (falling back to an
// interstitial when no video is ready) and rewarded videos, and turns a rewarded
// video's outcome into the store's reward values: a finished one pays 200 coins while
// "X2coins" is 1, otherwise leaves "WatchYes" = 1 for the main menu to pay; a failed
// or skipped one clears "WatchYes". With the network unreachable every show does
// nothing and no outcome comes.
//
// Screens that reward a video themselves (a pupil, a class, a skipped level) use the
// overload of ShowRewardedVideoAd that hands them the outcome: it does not touch
// "WatchYes", so such a video never also pays the menu's coins.
//
// Either way the store is written as soon as the outcome has been handled, so a
// reward is saved before the video's panel goes; a failed, skipped or missing video
// pays nothing and leaves every other way on (retry, coins, the offer's No).

#include <functional>
#include <string>

#include "director/VideoAds.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/Advertising.h"

namespace eng {
class Engine;
}

namespace game {

class InterstitialNetwork;

class VideoAdsManager : public eng::Component, public VideoAds {
 public:
  static constexpr const char* kRewardedPlacement = "rewardedVideo";

  // The live instance, or null when none was created in this run.
  static VideoAdsManager* Instance(eng::Engine& engine);

  std::string androidGameID;
  std::string iOSGameID;
  bool enableTestMode = false;
  eng::Ref<InterstitialNetwork> fbads;

  void awake() override;
  void start() override;

  bool IsVideoReady() const;
  void ShowVideoAd() override;
  void ShowVideoAdfb();
  void ShowRewardedVideoAd();
  // Shows a rewarded video whose outcome goes to `onResult` only (see above).
  void ShowRewardedVideoAd(std::function<void(eng::AdOutcome)> onResult);
  void HandleShowResult(eng::AdOutcome result);
  void watchedvideo();

 private:
  bool reachable() const;
  void initializeVideoService();
  void showRewarded(std::function<void(eng::AdOutcome)> done);
  void logResult(eng::AdOutcome result);
};

}  // namespace game
