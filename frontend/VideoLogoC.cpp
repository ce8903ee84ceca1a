/*
 * A sequence waits out the delay, so frames keep running until the menu scene is loaded.
 */
#include "frontend/VideoLogoC.h"

#include "director/SceneNames.h"
#include "engine/core/Engine.h"

namespace game {

void VideoLogoC::start() { startSequence(loadMenu(), "loadMenu"); }

eng::Sequence VideoLogoC::loadMenu() {
  co_await eng::wait(startGameAfterSec);
  engine().scenes().load(scenes::kMainMenu);
}

}  // namespace game
