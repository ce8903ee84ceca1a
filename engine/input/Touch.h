#pragma once
// One finger on the screen as this frame's snapshot sees it. Positions are screen
// pixels, origin top left, y down.

#include "engine/core/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Whether a pointer event comes from the mouse (its left button) or a finger.
enum class PointerKind { Touch, Mouse };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  // Movement since the previous frame's snapshot; zero in the Began frame.
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

const char* touchPhaseName(TouchPhase phase);

}  // namespace eng
