#pragma once
// The bicycle kit's on-screen controls inside the director's bike controls panel
// ("Bikecontrolls"): steering on the left, pedal, brake and rear brake on the right
// with the lean buttons above them, the stunt buttons and restart in the middle, and
// the crash hint. Every control is at least 88 reference units each way, anchored to
// an edge so none overlap from 4:3 to 21:9.

namespace scenes::level {

class LevelBuild;

class BikeHud {
 public:
  static void build(LevelBuild& b);
};

}  // namespace scenes::level
