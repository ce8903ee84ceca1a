#include "scenes/level/LevelLayout.h"

namespace scenes::level {

eng::Vec3 LevelLayout::startPoint(int level) {
  const eng::Vec3 seat{0, 0, -2};  // a desk facing the white board
  switch (level) {
    // The rhythm lessons: far enough into the room that the lesson view behind the
    // pupil stays inside its walls.
    case 3: case 17: return kMusicClass + eng::Vec3{0, 0, -1.5f};
    case 6: return kDanceClass + eng::Vec3{0, 0, -1.5f};
    case 8: return kMusicClass + eng::Vec3{3, 0, -1.5f};
    case 4: case 21: return kLab + eng::Vec3{0, 0, -4};
    case 9: return kFront + eng::Vec3{0, 0, 5};
    case 10: case 22: return kTrack + eng::Vec3{-20, 0, 0};
    case 11: return kSportsGround + eng::Vec3{0, 0, -10};
    case 12: case 20: return kRoads + eng::Vec3{0, 0, -20};
    case 13: case 15: return kShootingRange;
    case 14: return kPool + eng::Vec3{-12, 1, 0};
    default: return kClassroom + seat + eng::Vec3{float(level % 4) * 1.5f - 2, 0, 0};
  }
}

}  // namespace scenes::level
