#pragma once
// The single live instances of the services that outlive scene loads, one record
// per engine (engine.service<ServiceInstances>()), so a fresh engine is a fresh run.
// Each handle reads empty once its object is gone.

#include "engine/core/Ref.h"

namespace eng {
class Engine;
}

namespace game {

class CheckInternet;
class VideoAdsManager;

class ServiceInstances {
 public:
  explicit ServiceInstances(eng::Engine&) {}

  eng::Ref<VideoAdsManager> videoAds;
  eng::Ref<CheckInternet> checkInternet;
};

}  // namespace game
