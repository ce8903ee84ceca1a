#include "scenes/level/LevelTrack.h"

#include "scenes/level/LevelBuild.h"

namespace scenes::level {

// Laid out from the places: nine lanes of 1.2 (the pupil in the middle, the runners
// either side), numbered at the start, blocks on the start line, the finish line and
// its arch at x = 25, as the track's model; the runners are added with the race.
void LevelTrack::build(LevelBuild& b) { b.place("track"); }

}  // namespace scenes::level
