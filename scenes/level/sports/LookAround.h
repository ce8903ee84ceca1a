#pragma once
// Turns a first-person view from the look axes ("Mouse X" turns it about the
// vertical, "Mouse Y" tilts it up and down, kept within ±maxPitch degrees), so a
// player can aim the shooting rig by dragging.

#include "engine/core/Component.h"

namespace scenes::level {

class LookAround : public eng::Component {
 public:
  float degreesPerUnit = 3;
  float maxPitch = 40;

  void start() override;
  void update() override;

 private:
  float yaw_ = 0, pitch_ = 0;
};

}  // namespace scenes::level
