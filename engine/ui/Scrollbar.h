#pragma once
// A scroll bar: value 0..1 is where the handle sits, size 0..1 is the handle's share
// of the track. When interactable, pressing or dragging centres the handle on the
// pointer. onValueChanged gets each new value, except through setValueWithoutNotify.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Scrollbar : public Selectable {
 public:
  UiEvent<float> onValueChanged;
  UiDirection direction = UiDirection::LeftToRight;

  float value() const { return value_; }
  void setValue(float v);
  void setValueWithoutNotify(float v);
  float size() const { return size_; }
  void setSize(float s);

  void pointerPress(Vec2 screen) override;
  void pointerDrag(Vec2 screen) override;

 private:
  float value_ = 0, size_ = 0.2f;
};

}  // namespace eng
