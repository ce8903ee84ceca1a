#pragma once
// The logo scene's timer: `startGameAfterSec` seconds after start it loads the main
// menu.

#include "engine/core/Component.h"

namespace game {

class VideoLogoC : public eng::Component {
 public:
  float startGameAfterSec = 5;

  void start() override;

 private:
  eng::Sequence loadMenu();
};

}  // namespace game
