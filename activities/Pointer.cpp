/*
 * Turns the touch or mouse state of the input into one Pointer value; a null input gives the
 * default, with no phase.
 */
#include "activities/Pointer.h"

#include "engine/input/Input.h"

namespace game {

Pointer Pointer::read(const eng::Input* input) {
  Pointer p;
  if (!input) return p;
  p.touches = input->touchCount();
  if (p.touches > 0) {
    const eng::Touch& t = input->getTouch(0);
    p.position = t.position;
    switch (t.phase) {
      case eng::TouchPhase::Began: p.phase = Phase::Began; break;
      case eng::TouchPhase::Moved: p.phase = Phase::Moved; break;
      case eng::TouchPhase::Stationary: p.phase = Phase::Stationary; break;
      case eng::TouchPhase::Ended: p.phase = Phase::Ended; break;
      // A canceled touch gives None rather than Ended, so a caller can tell it from a finished
      // one.
      case eng::TouchPhase::Canceled: p.phase = Phase::None; break;
    }
    return p;
  }
  p.position = input->mousePosition();
  // Down and up are tested before held, so a press starts as Began even if the button also reads
  // as held.
  if (input->getMouseButtonDown(0))
    p.phase = Phase::Began;
  else if (input->getMouseButtonUp(0))
    p.phase = Phase::Ended;
  else if (input->getMouseButton(0))
    p.phase = input->mouseDelta().x != 0 || input->mouseDelta().y != 0 ? Phase::Moved : Phase::Stationary;
  return p;
}

}  // namespace game
