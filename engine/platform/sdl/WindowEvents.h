#pragma once
// Puts events on the window's own event queue as the desktop or the phone would:
// mouse presses and moves, finger touches, keys, focus changes and minimising. The
// window reads them at the start of the next frame through the same path as real
// ones; window tests and windowed scripted runs drive the game with them.
// Positions are screen pixels; keys are the input service's key names.

#include <string>

#include "engine/core/Math.h"

namespace eng {

class SdlWindow;

class WindowEvents {
 public:
  explicit WindowEvents(const SdlWindow& window) : window_(window) {}

  void mouseButton(Vec2 screen, bool down) const;
  void mouseMove(Vec2 screen) const;
  void finger(long long fingerId, Vec2 screen, int phase /* 0 down, 1 move, 2 up */) const;
  // False for a name the window cannot type.
  bool key(const std::string& name, bool down) const;
  void focus(bool gained) const;
  void minimize(bool minimized) const;
  void close() const;

 private:
  void windowEvent(int which) const;

  const SdlWindow& window_;
};

}  // namespace eng
