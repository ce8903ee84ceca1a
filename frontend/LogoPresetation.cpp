/*
 * Fills the logo over about 2 seconds, then queues the switch to the main canvas.
 */
#include "frontend/LogoPresetation.h"

#include <algorithm>

#include "director/SceneRefs.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace game {

void LogoPresetation::update() {
  if (!execution) return;
  if (counter < 1) {
    counter = std::min(1.0f, counter + time().deltaTime() / 2);
    if (logoFiller) logoFiller->setFillAmount(counter);
  }
  if (counter < 1) return;
  // Cleared before the delayed call is queued, so later frames return early and do not queue it
  // again.
  execution = false;
  invoke("showMainCanvas", loadSceneAfter, [this] {
    SceneRefs::setShown(mainCanvas, true);
    gameObject().setActive(false);
  });
}

}  // namespace game
