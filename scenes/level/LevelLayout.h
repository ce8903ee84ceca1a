#pragma once
// Where the level scene's areas stand, and where the pupil starts in each level.

#include "engine/core/Math.h"

namespace scenes::level {

class LevelLayout {
 public:
  static constexpr eng::Vec3 kClassroom{0, 0, 0};
  static constexpr eng::Vec3 kFront{0, 0, -30};
  static constexpr eng::Vec3 kMusicClass{-30, 0, 0};
  static constexpr eng::Vec3 kDanceClass{-30, 0, 25};
  static constexpr eng::Vec3 kLab{30, 0, 0};
  static constexpr eng::Vec3 kSportsGround{0, 0, 60};
  static constexpr eng::Vec3 kShootingRange{30, 0, 90};
  static constexpr eng::Vec3 kTrack{70, 0, 60};
  static constexpr eng::Vec3 kPool{-70, 0, 60};
  // Far to the side of the school: the road (160 long along z) neither crosses an area
  // nor looks down onto the school, so a ride draws only the road side.
  static constexpr eng::Vec3 kRoads{-400, 0, -90};

  // The pupil's start point for a level number (27: the classroom).
  static eng::Vec3 startPoint(int level);
};

}  // namespace scenes::level
