#pragma once
// The start-up state of the advertising networks behind the ads stand-in
// (engine.service<AdNetworks>()): whether the video network and the banner network
// were initialised, with which identifiers, and how often. The shows themselves go
// through eng::Advertising. Initialising twice is refused and counted once, as a
// real network answers "already initialised".

#include <string>

namespace eng {
class Engine;
}

namespace game {

class AdNetworks {
 public:
  explicit AdNetworks(eng::Engine&) {}

  // The video network runs on this device (a setting; on unless switched off).
  bool supported = true;

  bool isVideoInitialized() const { return videoInitialized_; }
  const std::string& videoGameId() const { return videoGameId_; }
  bool videoTestMode() const { return videoTestMode_; }
  void initializeVideo(const std::string& gameId, bool testMode);

  bool isBannerInitialized() const { return bannerInits_ > 0; }
  const std::string& bannerAppId() const { return bannerAppId_; }
  int bannerInitCount() const { return bannerInits_; }
  void initializeBanner(const std::string& appId);

 private:
  bool videoInitialized_ = false;
  std::string videoGameId_;
  bool videoTestMode_ = false;
  int bannerInits_ = 0;
  std::string bannerAppId_;
};

}  // namespace game
