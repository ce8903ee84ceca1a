#pragma once
// Endless ground: a 3x3 grid of terrain tiles that follows the player. The grid is
// [a][b], a along world x (0 = smaller x), b along world z (0 = larger z); [1][1] is
// the centre, this object's own tile. When the player stands on another tile, that
// tile becomes the centre and the far row or column wraps over to the other side, so
// the player always has ground all round. A player on a border belongs to the tile
// scanned first (smaller a, then smaller b). A player moved clear off the grid (a
// teleport, a scene placing the pupil far away) has the grid laid round the tile-sized
// cell under him, in step with the old tiles, so the ground is never left behind.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "world/TerrainTile.h"

namespace game {

class InfiniteTerrain : public eng::Component {
 public:
  using Grid = std::array<std::array<TerrainTile*, 3>, 3>;

  eng::Ref<eng::GameObject> PlayerObject;
  // The scene template the eight other tiles are made from (the same ground as the
  // centre); without one they are bare tiles of the centre's size.
  std::string tileTemplate;

  InfiniteTerrain() { clearGrid(); }

  const Grid& grid() const { return terrainGrid; }
  TerrainTile* centre() const { return terrainGrid[1][1]; }
  // The cell of the tile holding the point, first match in scan order; {-1, -1} if none.
  std::array<int, 2> cellHolding(eng::Vec3 p) const;
  // Makes cell (fa, fb) the centre, wrapping the rest round it, and lays the grid out.
  void recentre(int fa, int fb);

  void start() override;
  void update() override;

 private:
  void jumpTo(eng::Vec3 p);
  void clearGrid();
  void layout();
  TerrainTile* makeTile(int a, int b);

  Grid terrainGrid;
};

}  // namespace game
