#pragma once
// Sends window pointers to the on-screen touch controls before the game sees them.
// A press lands on a shown control unless UI drawn above it catches presses there
// (an open panel covers the controls); that control then owns the pointer
// until it is released, even if it moves off it. Pointers no control took belong to
// the game. Pointer keys are the window's own: one per finger, one for the mouse.

#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Engine;
class TouchControl;

class TouchControlRouter {
 public:
  explicit TouchControlRouter(Engine& engine) : engine_(engine) {}

  // True when a control took the press.
  bool pointerDown(int key, Vec2 screen);
  // True when the pointer belongs to a control.
  bool pointerMove(int key, Vec2 screen);
  bool pointerUp(int key);
  // Releases every control (focus lost).
  void releaseAll();
  bool owns(int key) const { return owners_.count(key) > 0; }

 private:
  TouchControl* controlAt(Vec2 screen) const;

  Engine& engine_;
  std::map<int, Ref<TouchControl>> owners_;
};

}  // namespace eng
