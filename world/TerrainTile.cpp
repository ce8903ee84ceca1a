/*
 * Ignores height, and neighbouring tiles both claim a point on their shared edge.
 */
#include "world/TerrainTile.h"

namespace game {

bool TerrainTile::contains(eng::Vec3 p) const {
  eng::Vec3 c = transform().position();
  return p.x >= c.x && p.x <= c.x + size.x && p.z >= c.z && p.z <= c.z + size.z;
}

}  // namespace game
