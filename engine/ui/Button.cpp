#include "engine/ui/Button.h"

namespace eng {

bool Button::click() {
  if (!isInteractable()) return false;
  onClick.invoke();
  return true;
}

void Button::pointerRelease(Vec2 /*screen*/, bool overSelf) {
  if (overSelf) click();
}

}  // namespace eng
