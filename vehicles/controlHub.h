#pragma once
// The bicycle's input record, on the scene object "gameScenario". The bicycle kit's
// on-screen controls write it; the bike, its rider and its crank read it.

#include "engine/core/Component.h"

namespace game {

class controlHub : public eng::Component {
 public:
  static constexpr const char* kObjectName = "gameScenario";

  float Vertical = 0;             // pedal (positive) or brake (negative), -1..1
  float Horizontal = 0;           // steering, -1..1
  float VerticalMassShift = 0;    // rider leaning forward (positive) or back
  float HorizontalMassShift = 0;  // rider leaning sideways
  bool ESPMode = false;
  bool rearBrakeOn = false;
  bool restartBike = false;
  bool fullRestartBike = false;
  bool reverse = false;  // a request to toggle reverse; the bike consumes it

  // The record on "gameScenario" in the component's scene, or null.
  static controlHub* find(const eng::Component& from);
};

}  // namespace game
