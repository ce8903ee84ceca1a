#pragma once
// Puts a UI element where its transform's local position says, so code that moves an
// icon by its transform (the director's target icons stack by local height, y up)
// moves it on screen too: anchoredPosition = (x, -y) in the parent's reference units.

#include "engine/core/Component.h"

namespace scenes::level {

class IconPlacement : public eng::Component {
 public:
  void lateUpdate() override;
};

}  // namespace scenes::level
