#pragma once
// The director's hooks into the earning and reporting services: the banner, the
// interstitials, the full-screen video after a level, analytics events and the store
// pages. Each is one call on the engine's services; a service that is absent or idle
// makes its call a no-op on the service's side.

#include <string>

namespace eng {
class Component;
}

namespace game {

class Monetisation {
 public:
  static constexpr const char* kStorePage = "market://details?id=com.tovrelle.quillora";
  static constexpr const char* kPembrickPage = "market://details?id=com.tovrelle.pembrick";

  explicit Monetisation(eng::Component& owner) : owner_(owner) {}

  void requestBanner();
  void hideBanner();
  void loadInterstitial();
  void showInterstitial();
  // The full-screen video when a level is left for the next one: through the run's
  // video-ads manager when it has one, else straight from the advertising service.
  void showVideoAd();
  void sendEvent(const std::string& name);
  void openStorePage();
  void openPembrickPage();

 private:
  eng::Component& owner_;
};

}  // namespace game
