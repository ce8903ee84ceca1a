/*
 * Keeps the first identifier given to each network and ignores later initialisations, so a repeat
 * call cannot replace them.
 */
#include "services/AdNetworks.h"

namespace game {

void AdNetworks::initializeVideo(const std::string& gameId, bool testMode) {
  if (videoInitialized_) return;
  videoInitialized_ = true;
  videoGameId_ = gameId;
  videoTestMode_ = testMode;
}

void AdNetworks::initializeBanner(const std::string& appId) {
  if (bannerInits_ > 0) return;
  ++bannerInits_;
  bannerAppId_ = appId;
}

}  // namespace game
