/*
 * Sends pointer releases and direct clicks through setIsOn, which stores a changed state before
 * telling the listeners.
 */
#include "engine/ui/Toggle.h"

namespace eng {

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  onValueChanged.invoke(on);
}

bool Toggle::click() {
  if (!isInteractable()) return false;
  setIsOn(!isOn_);
  return true;
}

void Toggle::pointerRelease(Vec2 /*screen*/, bool overSelf) {
  if (overSelf) click();
}

}  // namespace eng
