#pragma once
// A value between minValue and maxValue, shown as a bar (loading and progress bars)
// and, when interactable, set by pressing or dragging across it. The value is kept
// inside the range and whole when wholeNumbers is set; a reversed range (min above
// max) counts from max to min. onValueChanged gets each new value, except through
// setValueWithoutNotify; changing the range or wholeNumbers re-applies the value.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Slider : public Selectable {
 public:
  UiEvent<float> onValueChanged;
  UiDirection direction = UiDirection::LeftToRight;

  float value() const { return value_; }
  void setValue(float v);
  void setValueWithoutNotify(float v) { value_ = constrain(v); }
  // 0 at minValue, 1 at maxValue.
  float normalizedValue() const;
  void setNormalizedValue(float t);

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void setRange(float minValue, float maxValue);
  bool wholeNumbers() const { return whole_; }
  void setWholeNumbers(bool on);

  void pointerPress(Vec2 screen) override;
  void pointerDrag(Vec2 screen) override;

 private:
  float constrain(float v) const;

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
};

}  // namespace eng
