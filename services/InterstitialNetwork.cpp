/*
 * Counts the load requests and passes loading and showing to the engine's advertising service,
 * returning its show result unchanged.
 */
#include "services/InterstitialNetwork.h"

#include "engine/core/Engine.h"
#include "engine/platform/Advertising.h"

namespace game {

void InterstitialNetwork::LoadInterstitial() {
  ++loads_;
  engine().service<eng::Advertising>().loadInterstitial();
}

bool InterstitialNetwork::ShowInterstitial() {
  return engine().service<eng::Advertising>().showInterstitial();
}

}  // namespace game
