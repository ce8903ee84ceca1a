#include "scenes/level/LevelPool.h"

#include "scenes/level/LevelBuild.h"

namespace scenes::level {

// Laid out from the places: the deck, the pool's dressing (tiled basin, water, lane
// ropes and numbered blocks: five lanes two units apart, the pupil's in the middle),
// the dive blocks and the far end; the swimmers are added with the race.
void LevelPool::build(LevelBuild& b) { b.place("pool"); }

}  // namespace scenes::level
