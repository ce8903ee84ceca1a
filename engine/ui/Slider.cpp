/*
 * Holds a value within a range that may run backwards. The setters and pointer input pass through
 * constrain, and setValue notifies only when the constrained result differs.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace eng {

float Slider::constrain(float v) const {
  // NaN would pass through clamp and, never equal to value_, notify on every call.
  if (std::isnan(v)) v = std::min(min_, max_);
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  return whole_ ? std::round(v) : v;
}

void Slider::setValue(float v) {
  float next = constrain(v);
  if (next == value_) return;
  value_ = next;
  onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const { return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_); }

// A reversed range works too: from 10 to 0, t = 0.25 gives 7.5.
void Slider::setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * t); }

void Slider::setRange(float minValue, float maxValue) {
  min_ = minValue;
  max_ = maxValue;
  setValue(value_);
}

void Slider::setWholeNumbers(bool on) {
  whole_ = on;
  setValue(value_);
}

void Slider::pointerPress(Vec2 screen) {
  if (isInteractable()) setNormalizedValue(fractionAlong(screen, direction));
}

void Slider::pointerDrag(Vec2 screen) { pointerPress(screen); }

}  // namespace eng
