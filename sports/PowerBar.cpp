/*
 * Keeps the bar's value in a UI scroll bar or, without one, in fallback_, and sweeps it between
 * the ends.
 */
#include "sports/PowerBar.h"

#include <algorithm>
#include <cstdio>

#include "engine/ui/Scrollbar.h"

namespace game {

float PowerBar::value(const eng::Ref<eng::Scrollbar>& bar) const { return bar ? bar->value() : fallback_; }

void PowerBar::set(const eng::Ref<eng::Scrollbar>& bar, float v) {
  fallback_ = std::clamp(v, 0.0f, 1.0f);
  if (bar) bar->setValue(fallback_);
}

void PowerBar::sweep(const eng::Ref<eng::Scrollbar>& bar, bool& dir, bool allow, bool move, float step) {
  const float v = value(bar);
  // Clamping in set makes the ends reachable: 0.98 + 0.05 is stored as 1, and the next call turns
  // and gives 0.95.
  if (v >= 1 && allow) dir = true;
  if (v <= 0 && allow) dir = false;
  if (move) set(bar, dir ? v - step : v + step);
}

std::string PowerBar::format(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", double(v));
  return buf;
}

}  // namespace game
