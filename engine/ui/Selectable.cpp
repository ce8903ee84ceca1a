#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

float Selectable::fractionAlong(Vec2 screen, UiDirection direction) const {
  Rect r = RectTransform::screenRectOf(gameObject());
  auto frac = [](float v, float from, float length) {
    return length > 0 ? std::clamp((v - from) / length, 0.0f, 1.0f) : 0.0f;
  };
  switch (direction) {
    case UiDirection::LeftToRight:
      return frac(screen.x, r.x, r.width);
    case UiDirection::RightToLeft:
      return 1 - frac(screen.x, r.x, r.width);
    case UiDirection::TopToBottom:
      return frac(screen.y, r.y, r.height);
    case UiDirection::BottomToTop:
      return 1 - frac(screen.y, r.y, r.height);
  }
  return 0;
}

}  // namespace eng
