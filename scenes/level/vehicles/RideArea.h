#pragma once
// The bicycle levels' place: a road of its own heading east from the riders' start,
// with a stunt lane and its ramps, trees, the finish arch, parking bays and a parked
// car with its minimap marker; for level 12 the played bike and the ride-out
// cutscene at the end of the road; for level 20 the played bike, the computer rider
// on its waypoints and the race goal. Each level's set sits in that level's zone,
// so only the level played has a bike in it.
//
// build() runs before the level's zones exist (the cutscenes look up "BiCycle" and
// "BiCycle21" by name while the scene is wired); attach() then moves each set into
// its zone.

namespace scenes::level {

class LevelBuild;

class RideArea {
 public:
  static constexpr float kFinish = 140;  // metres east of the start

  static void build(LevelBuild& b);
  static void attach(LevelBuild& b);
};

}  // namespace scenes::level
