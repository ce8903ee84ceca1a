/*
 * Turns real frame durations into scaled time and a count of fixed steps, carrying the unused
 * remainder over between frames.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

void Time::beginFrame(double realDt) {
  realDt = std::clamp(realDt, 0.0, kMaxFrame);
  unscaledDeltaTime_ = realDt;
  deltaTime_ = realDt * timeScale_;
  unscaledTime_ += realDt;
  time_ += deltaTime_;
  accumulator_ += deltaTime_;
  ++frameCount_;
  deltaTimeNow_ = inFixedStep_ ? float(kFixedStep) : float(deltaTime_);
}

int Time::takeFixedSteps() {
  // A small tolerance keeps 0.02 s of float-summed frame time from missing a step.
  int steps = 0;
  while (accumulator_ + 1e-9 >= kFixedStep) {
    accumulator_ -= kFixedStep;
    ++steps;
  }
  // The tolerance can let the last step take slightly more than is held, so a tiny negative
  // remainder is dropped.
  if (accumulator_ < 0) accumulator_ = 0;
  return steps;
}

void Time::setInFixedStep(bool on) {
  inFixedStep_ = on;
  if (on) fixedTime_ += kFixedStep;
  deltaTimeNow_ = on ? float(kFixedStep) : float(deltaTime_);
}

}  // namespace eng
