#pragma once
// The second advertising network's interstitial, as a scene component (`fbads` of
// the ads manager and the player selection screen): load one, show the loaded one.
// Both go to the device's ads stand-in.

#include "engine/core/Component.h"

namespace game {

class InterstitialNetwork : public eng::Component {
 public:
  void LoadInterstitial();
  // False when none was loaded.
  bool ShowInterstitial();
  int loadRequests() const { return loads_; }

 private:
  int loads_ = 0;
};

}  // namespace game
