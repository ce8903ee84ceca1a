/*
 * Keeps touches in one list and their earlier positions in a second, matched by index. beginFrame
 * drops finished touches and rebuilds both, the event methods then edit the touches, and
 * finishFrame compares the lists to set deltas and phases.
 */
#include "engine/input/TouchTracker.h"

namespace eng {

namespace {

bool finished(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

}  // namespace

void TouchTracker::beginFrame() {
  std::vector<Touch> kept;
  std::vector<Vec2> positions;
  for (const Touch& t : touches_) {
    if (finished(t)) continue;
    kept.push_back(t);
    kept.back().phase = TouchPhase::Stationary;
    positions.push_back(t.position);
  }
  touches_ = std::move(kept);
  lastPositions_ = std::move(positions);
}

void TouchTracker::finishFrame() {
  for (size_t i = 0; i < touches_.size(); ++i) {
    Touch& t = touches_[i];
    if (t.phase == TouchPhase::Began) {
      t.deltaPosition = {};
      continue;
    }
    // The indexes match because down appends to both lists and only beginFrame removes entries.
    // Going from (10, 10) to (14, 10) gives (4, 0) and Moved; a finished touch gets a delta but
    // keeps its phase.
    t.deltaPosition = t.position - lastPositions_[i];
    if (!finished(t)) t.phase = t.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
  }
}

bool TouchTracker::isDown(int fingerId) const { return find(fingerId) != nullptr; }

void TouchTracker::down(int fingerId, Vec2 position) {
  // A repeated down counts as a move, so a finger never has two unfinished touches.
  if (isDown(fingerId)) {
    move(fingerId, position);
    return;
  }
  touches_.push_back({fingerId, position, {}, TouchPhase::Began});
  lastPositions_.push_back(position);
}

void TouchTracker::move(int fingerId, Vec2 position) {
  if (Touch* t = find(fingerId)) t->position = position;
}

void TouchTracker::up(int fingerId, Vec2 position) {
  if (Touch* t = find(fingerId)) {
    t->position = position;
    t->phase = TouchPhase::Ended;
  }
}

void TouchTracker::cancelAll() {
  for (Touch& t : touches_)
    if (!finished(t)) t.phase = TouchPhase::Canceled;
}

Touch* TouchTracker::find(int fingerId) {
  for (Touch& t : touches_)
    if (t.fingerId == fingerId && !finished(t)) return &t;
  return nullptr;
}

const Touch* TouchTracker::find(int fingerId) const {
  for (const Touch& t : touches_)
    if (t.fingerId == fingerId && !finished(t)) return &t;
  return nullptr;
}

}  // namespace eng
