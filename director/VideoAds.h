#pragma once
// What the level director needs from the video ads service: a full-screen video when
// a level ends. The service (services/VideoAdsManager) implements it and puts itself
// in this engine's slot when it wakes; the slot reads empty once the service is gone.

#include "engine/core/Ref.h"

namespace eng {
class Engine;
}

namespace game {

class VideoAds {
 public:
  virtual ~VideoAds() = default;
  virtual void ShowVideoAd() = 0;

  // The live service of this run, or null.
  static VideoAds* live(eng::Engine& engine);
};

// One per engine (engine.service<VideoAdsSlot>()), so a fresh engine is a fresh run.
class VideoAdsSlot {
 public:
  explicit VideoAdsSlot(eng::Engine&) {}
  eng::Ref<VideoAds> live;
};

}  // namespace game
