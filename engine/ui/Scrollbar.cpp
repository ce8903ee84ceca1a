/*
 * Turns pointer positions on the track into a value, with value and handle size both held in 0..1
 * by unit, which maps NaN to 0. Pointer input goes through setValue, so listeners hear real
 * changes only.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

float unit(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

}  // namespace

void Scrollbar::setValue(float v) {
  float next = unit(v);
  if (next == value_) return;
  value_ = next;
  onValueChanged.invoke(value_);
}

void Scrollbar::setValueWithoutNotify(float v) { value_ = unit(v); }

void Scrollbar::setSize(float s) { size_ = unit(s); }

void Scrollbar::pointerPress(Vec2 screen) {
  // A handle filling the whole track has nowhere to go.
  if (!isInteractable() || size_ >= 1) return;
  float along = fractionAlong(screen, direction);
  // The handle's centre travels only 1 - size_ of the track: at size 0.2, a press at 0.5 gives
  // (0.5 - 0.1) / 0.8 = 0.5.
  setValue((along - size_ / 2) / (1 - size_));
}

void Scrollbar::pointerDrag(Vec2 screen) { pointerPress(screen); }

}  // namespace eng
