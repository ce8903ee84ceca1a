#pragma once
// An on/off switch: a click (press and release over it) flips it. onValueChanged
// gets the new state whenever it changes, except through setIsOnWithoutNotify.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Toggle : public Selectable {
 public:
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on) { isOn_ = on; }
  // Flips the state if interactable; true when it did.
  bool click();

  void pointerRelease(Vec2 screen, bool overSelf) override;

 private:
  bool isOn_ = false;
};

}  // namespace eng
