#pragma once
// Shows or hides the minimap's camera: the key "m" or the map button toggles it.

#include "engine/core/Component.h"

namespace game {

class MinimapOnOffC : public eng::Component {
 public:
  eng::Ref<eng::GameObject> minimapCam;

  void OnOffCamera();
  void update() override;
};

}  // namespace game
