/*
 * Watches for the network after an offline start and then runs the banner start-up. awake() claims
 * the slot in ServiceInstances, start() notes whether the network was already up, and update()
 * acts only while `intt` is false.
 */
#include "services/CheckInternet.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Reachability.h"
#include "services/BannerAdsManager.h"
#include "services/InterstitialNetwork.h"
#include "services/ServiceInstances.h"

namespace game {

void CheckInternet::awake() {
  auto& slot = engine().service<ServiceInstances>().checkInternet;
  if (slot && slot.get() != this) {
    scene().destroy(&gameObject());
    return;
  }
  slot = ref<CheckInternet>();
  gameObject().setSurvivesLoads(true);
}

void CheckInternet::start() { intt = engine().service<eng::Reachability>().isReachable(); }

void CheckInternet::update() {
  if (intt || !engine().service<eng::Reachability>().isReachable()) return;
  log().write("loaded");
  if (auto* manager = scene().findObjectOfType<BannerAdsManager>()) {
    manager->Initialize();
    if (manager->fbads) manager->fbads->LoadInterstitial();
    manager->RequestBanner();
    manager->RequestInterstitial();
  }
  // Set even when the scene has no BannerAdsManager, so the start-up is not tried again
  // afterwards.
  intt = true;
}

}  // namespace game
