#pragma once
// The base of UI elements a pointer can operate (button, toggle, slider, scroll
// bar). The UI system presses the topmost one under a pointer, drags it while the
// pointer moves, and releases it saying whether the pointer is still over it.
// An element is interactable when its flag is set and it is active and enabled;
// one that is not still catches presses over it (a greyed button blocks what is
// behind it) but does nothing with them.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// Which way a value grows across an element's rect (screen y is down).
enum class UiDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Selectable : public Component {
 public:
  bool interactable = true;
  // Drawn greyed while not interactable; off where a colour says something even
  // then (an answer marked right or wrong).
  bool greyWhenOff = true;

  bool isInteractable() const { return interactable && isActiveAndEnabled(); }
  // A pointer is holding the element down (for drawing its pressed look).
  bool pressed() const { return presses_ > 0; }

  // Pointer routing, in screen pixels; called by the UI system.
  virtual void pointerPress(Vec2 /*screen*/) {}
  virtual void pointerDrag(Vec2 /*screen*/) {}
  virtual void pointerRelease(Vec2 /*screen*/, bool /*overSelf*/) {}
  void beginPress();
  void endPress();
  // How far down the pressed look is, 0 (up) to 1 (held), easing over kPressSeconds
  // of unscaled time after each press and release.
  float pressAmount() const;
  static constexpr double kPressSeconds = 0.08;

  void onDisable() override { presses_ = 0; }

 protected:
  // Where a screen point falls across this element's rect in `direction`, 0..1.
  float fractionAlong(Vec2 screen, UiDirection direction) const;

 private:
  int presses_ = 0;
  double pressChangedAt_ = -1;
};

}  // namespace eng
