#pragma once
// Initialises the banner network late when the game started offline: one instance
// for the run (the first one survives scene loads, a later one destroys its object).
// `intt` is true once the banner services are initialised, or when the network could
// be reached at start (the banner manager initialises itself then). The first frame
// the network is reachable while `intt` is false, it logs "loaded", initialises the
// banner network through the scene's BannerAdsManager, loads the second network's
// interstitial, requests a banner and an interstitial; this happens once per run.

#include "engine/core/Component.h"

namespace game {

class CheckInternet : public eng::Component {
 public:
  bool intt = false;

  void awake() override;
  void start() override;
  void update() override;
};

}  // namespace game
