/*
 * Counts the pointers holding an element and times its pressed look. Only the first press and the
 * last release stamp the time that pressAmount eases from. fractionAlong turns a screen point into
 * 0..1 for derived controls.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Selectable::beginPress() {
  if (presses_++ == 0) pressChangedAt_ = gameObject().engine().time().unscaledTime();
}

void Selectable::endPress() {
  // onDisable may already have zeroed the count, so a late release must not drive it negative.
  if (presses_ == 0) return;
  if (--presses_ == 0) pressChangedAt_ = gameObject().engine().time().unscaledTime();
}

float Selectable::pressAmount() const {
  if (pressChangedAt_ < 0) return pressed() ? 1.0f : 0.0f;
  double t = (gameObject().engine().time().unscaledTime() - pressChangedAt_) / kPressSeconds;
  float k = float(std::clamp(t, 0.0, 1.0));
  // 0.02 s after a press this gives 0.25; 0.02 s after a release, 0.75.
  return pressed() ? k : 1 - k;
}

float Selectable::fractionAlong(Vec2 screen, UiDirection direction) const {
  Rect r = RectTransform::screenRectOf(gameObject());
  auto frac = [](float v, float from, float length) {
    // An element with no length answers 0 instead of dividing by zero.
    return length > 0 ? std::clamp((v - from) / length, 0.0f, 1.0f) : 0.0f;
  };
  switch (direction) {
    case UiDirection::LeftToRight: return frac(screen.x, r.x, r.width);
    case UiDirection::RightToLeft: return 1 - frac(screen.x, r.x, r.width);
    case UiDirection::TopToBottom: return frac(screen.y, r.y, r.height);
    case UiDirection::BottomToTop: return 1 - frac(screen.y, r.y, r.height);
  }
  return 0;
}

}  // namespace eng
