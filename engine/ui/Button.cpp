/*
 * Turns a release over the button into onClick calls, refused while it is not interactable, and
 * tells the UI registry when the button awakes, changes state or is destroyed.
 */
#include "engine/ui/Button.h"

#include "engine/ui/UiRegistry.h"

namespace eng {

bool Button::click() {
  if (!isInteractable()) return false;
  onClick.invoke();
  return true;
}

void Button::awake() { UiRegistry::join(*this, UiRegistry::Kind::Button); }
void Button::onEnable() { UiRegistry::changed(*this); }

void Button::onDisable() {
  Selectable::onDisable();
  UiRegistry::changed(*this);
}

void Button::onDestroy() { UiRegistry::leave(*this); }

void Button::pointerRelease(Vec2 /*screen*/, bool overSelf) {
  if (overSelf) click();
}

}  // namespace eng
