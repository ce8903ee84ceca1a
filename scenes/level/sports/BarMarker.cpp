/*
 * Sets both vertical anchors to one height taken from the bar's clamped value: 0.25 gives 0.75.
 */
#include "scenes/level/sports/BarMarker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace scenes::level {

void BarMarker::lateUpdate() {
  auto* rt = getComponent<eng::RectTransform>();
  if (!bar || !rt) return;
  const float v = std::clamp(bar->value(), 0.0f, 1.0f);
  rt->anchorMin = {0, 1 - v};
  rt->anchorMax = {1, 1 - v};
}

}  // namespace scenes::level
