#pragma once
// Game time. The time scale is the pause mechanism: 0 holds scaled time, waits and
// fixed steps; real-time values keep running.

#include <cstdint>

namespace eng {

class Time {
 public:
  static constexpr double kFixedStep = 0.02;
  static constexpr double kMaxFrame = 0.1;

  double timeScale() const { return timeScale_; }
  void setTimeScale(double s) { timeScale_ = s < 0 ? 0 : s; }

  // Scaled frame time; inside a fixed step, the fixed step length.
  float deltaTime() const { return deltaTimeNow_; }
  float unscaledDeltaTime() const { return float(unscaledDeltaTime_); }
  float fixedDeltaTime() const { return float(kFixedStep); }
  // Scaled game time since start.
  double time() const { return time_; }
  // Real time since start.
  double unscaledTime() const { return unscaledTime_; }
  double fixedTime() const { return fixedTime_; }
  uint64_t frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }

  // Engine side.
  void beginFrame(double realDt);
  // Number of fixed steps the accumulator holds now; consumes them.
  int takeFixedSteps();
  void setInFixedStep(bool on);

 private:
  double timeScale_ = 1;
  double deltaTime_ = 0;
  double unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  double fixedTime_ = 0;
  double accumulator_ = 0;
  uint64_t frameCount_ = 0;
  bool inFixedStep_ = false;
  float deltaTimeNow_ = 0;  // what deltaTime() reads, kept ready: many read it each frame
};

}  // namespace eng
