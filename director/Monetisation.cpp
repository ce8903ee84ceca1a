/*
 * Passes the director's advertising, analytics and store page requests on to the engine's
 * services. Each call looks its service up afresh through the owner component, which is held by
 * reference and must outlive this object. Only the full-screen video has a choice of route.
 */
#include "director/Monetisation.h"

#include "director/VideoAds.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/platform/Advertising.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/UrlHandler.h"

namespace game {

namespace {
eng::Advertising& ads(eng::Component& owner) { return owner.engine().service<eng::Advertising>(); }
}  // namespace

void Monetisation::requestBanner() { ads(owner_).requestBanner(eng::BannerPosition::Top); }

void Monetisation::hideBanner() { ads(owner_).hideBanner(); }

void Monetisation::loadInterstitial() { ads(owner_).loadInterstitial(); }

void Monetisation::showInterstitial() { ads(owner_).showInterstitial(); }

void Monetisation::showVideoAd() {
  // The manager is looked up on every call, so the direct route is used whenever no live one is
  // found.
  if (auto* manager = VideoAds::live(owner_.engine()))
    manager->ShowVideoAd();
  else
    ads(owner_).showVideo();
}

void Monetisation::sendEvent(const std::string& name) {
  owner_.engine().service<eng::Analytics>().logEvent(name);
}

void Monetisation::openStorePage() { owner_.engine().service<eng::UrlHandler>().openUrl(kStorePage); }

void Monetisation::openPembrickPage() { owner_.engine().service<eng::UrlHandler>().openUrl(kPembrickPage); }

}  // namespace game
