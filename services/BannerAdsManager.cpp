/*
 * Passes banner and interstitial requests straight to the engine's advertising service, while
 * initialisation goes to AdNetworks, which keeps the network's start-up state.
 */
#include "services/BannerAdsManager.h"

#include "engine/core/Engine.h"
#include "engine/platform/Advertising.h"
#include "engine/platform/Reachability.h"
#include "services/AdNetworks.h"

namespace game {

void BannerAdsManager::start() {
  if (engine().service<eng::Reachability>().isReachable()) Initialize();
}

// Both start() and CheckInternet may call this; AdNetworks returns early once its banner count is
// above zero.
void BannerAdsManager::Initialize() { engine().service<AdNetworks>().initializeBanner(appID); }

void BannerAdsManager::RequestBanner() {
  engine().service<eng::Advertising>().requestBanner(eng::BannerPosition::Bottom);
}

void BannerAdsManager::HideBanner() { engine().service<eng::Advertising>().hideBanner(); }

void BannerAdsManager::RequestInterstitial() { engine().service<eng::Advertising>().loadInterstitial(); }

bool BannerAdsManager::ShowInterstitial() { return engine().service<eng::Advertising>().showInterstitial(); }

}  // namespace game
