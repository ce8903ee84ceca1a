#pragma once
// The manager of the mobile banner-and-interstitial network: its application
// identifier, the second network's interstitial it holds (`fbads`), and the banner
// and interstitial requests. On start it initialises its network when the network
// can be reached; when it cannot, CheckInternet does it later.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class InterstitialNetwork;

class BannerAdsManager : public eng::Component {
 public:
  std::string appID = "quillora-banner-app";
  eng::Ref<InterstitialNetwork> fbads;

  void start() override;

  void Initialize();
  void RequestBanner();
  void HideBanner();
  void RequestInterstitial();
  bool ShowInterstitial();
};

}  // namespace game
