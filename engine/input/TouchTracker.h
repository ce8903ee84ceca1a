#pragma once
// The fingers on the screen across frames: turns down / move / up / cancel events
// into the phases of one frame's snapshot. A finger that ended or was cancelled is
// reported for one frame, then dropped. Touches keep the order they began in.

#include <vector>

#include "engine/input/Touch.h"

namespace eng {

class TouchTracker {
 public:
  // Start of a frame, before its events: forget finished fingers, remember positions.
  void beginFrame();
  // After the frame's events: deltas, and Moved or Stationary for fingers still down.
  void finishFrame();

  // A finger is down now (began earlier or this frame, not yet ended).
  bool isDown(int fingerId) const;
  void down(int fingerId, Vec2 position);
  void move(int fingerId, Vec2 position);
  void up(int fingerId, Vec2 position);
  void cancelAll();

  const std::vector<Touch>& touches() const { return touches_; }

 private:
  // The finger's touch while it is down; finished touches are not found.
  Touch* find(int fingerId);
  const Touch* find(int fingerId) const;

  std::vector<Touch> touches_;
  std::vector<Vec2> lastPositions_;  // parallel to touches_
};

}  // namespace eng
