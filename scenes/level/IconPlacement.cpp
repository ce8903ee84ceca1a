/*
 * Copies the local position after the frame's updates; an object without a RectTransform is left
 * alone.
 */
#include "scenes/level/IconPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace scenes::level {

void IconPlacement::lateUpdate() {
  if (auto* rt = getComponent<eng::RectTransform>()) {
    const eng::Vec3 p = transform().localPosition();
    rt->anchoredPosition = {p.x, -p.y};
  }
}

}  // namespace scenes::level
