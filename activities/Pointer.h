#pragma once
// The finger of the drag and drawing tools: the first touch, or the left mouse button
// where there is no touch (the desktop's finger), read as one pointer with a phase.

#include "engine/core/Math.h"

namespace eng {
class Input;
}

namespace game {

struct Pointer {
  enum class Phase { None, Began, Moved, Stationary, Ended };
  Phase phase = Phase::None;
  eng::Vec2 position;
  int touches = 0;  // fingers on the screen (0 when the mouse is the pointer)

  bool held() const { return phase == Phase::Began || phase == Phase::Moved || phase == Phase::Stationary; }
  static Pointer read(const eng::Input* input);
};

}  // namespace game
