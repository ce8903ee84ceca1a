/*
 * Starts the timed cast; an empty `button` disables it, J included.
 */
#include "player/PowerCast.h"

namespace game {

void PowerCast::update() {
  if (button.empty() || !triggered(button)) return;
  take();
  playState(powerAnim);
  startSequence(strikeSequence(windUp, reAllow), "cast");
}

}  // namespace game
