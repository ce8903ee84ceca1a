#pragma once
// One square of ground for the endless terrain: its placement is its corner (the
// smaller x and z), `size` its extent, and it knows the tiles beside it so seams can
// be matched. The look of a tile is whatever children its template gives it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class TerrainTile : public eng::Component {
 public:
  eng::Vec3 size{80, 0, 80};
  TerrainTile* left = nullptr;
  TerrainTile* top = nullptr;
  TerrainTile* right = nullptr;
  TerrainTile* bottom = nullptr;

  void setNeighbors(TerrainTile* l, TerrainTile* t, TerrainTile* r, TerrainTile* b) {
    left = l;
    top = t;
    right = r;
    bottom = b;
  }
  // Whether the point's x and z lie on the tile, both ends inclusive.
  bool contains(eng::Vec3 p) const;
};

}  // namespace game
