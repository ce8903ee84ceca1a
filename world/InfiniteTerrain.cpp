/*
 * Start fills the grid around this object's own tile, and update then looks up the player's cell
 * each frame. A neighbouring cell leads to recentre, which only reorders the pointers; no cell at
 * all leads to jumpTo, which moves the centre tile. Both end in layout, which places the other
 * eight tiles from the centre's position and relinks the neighbours, so no tiles are created after
 * start.
 */
#include "world/InfiniteTerrain.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

namespace {
// Folds an index only one step out of range, -1 to 2 and 3 to 0, which is as far as recentre can
// go.
int wrapped(int i) { return i < 0 ? 2 : i > 2 ? 0 : i; }
}  // namespace

void InfiniteTerrain::clearGrid() {
  for (auto& column : terrainGrid) column.fill(nullptr);
}

TerrainTile* InfiniteTerrain::makeTile(int a, int b) {
  const std::string name = gameObject().name() + "Tile" + std::to_string(a) + std::to_string(b);
  eng::GameObject* obj = nullptr;
  if (!tileTemplate.empty() && scene().hasTemplate(tileTemplate)) {
    obj = scene().spawn(tileTemplate);
    obj->setName(name);
  } else {
    obj = scene().create(name);
  }
  auto* tile = obj->getComponent<TerrainTile>();
  if (!tile) tile = obj->addComponent<TerrainTile>();
  tile->size = centre()->size;
  return tile;
}

void InfiniteTerrain::start() {
  auto* own = gameObject().getComponent<TerrainTile>();
  if (!own) own = gameObject().addComponent<TerrainTile>();
  // The centre must be in place before the loop, because makeTile copies its size.
  terrainGrid[1][1] = own;
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b)
      if (!terrainGrid[a][b]) terrainGrid[a][b] = makeTile(a, b);
  layout();
}

std::array<int, 2> InfiniteTerrain::cellHolding(eng::Vec3 p) const {
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b)
      if (terrainGrid[a][b] && terrainGrid[a][b]->contains(p)) return {a, b};
  return {-1, -1};
}

void InfiniteTerrain::update() {
  if (!PlayerObject || !centre()) return;
  const eng::Vec3 p = PlayerObject->transform().position();
  auto [fa, fb] = cellHolding(p);
  if (fa < 0) {
    jumpTo(p);
    return;
  }
  if (fa == 1 && fb == 1) return;
  recentre(fa, fb);
}

void InfiniteTerrain::jumpTo(eng::Vec3 p) {
  TerrainTile* c = centre();
  if (!(c->size.x > 0) || !(c->size.z > 0)) return;
  const eng::Vec3 at = c->transform().position();
  // Floor, unlike truncation, also works on the smaller side: with size 80 and the corner at 0, x
  // = 250 gives 3 * 80 = 240 and x = -10 gives -80.
  const float cx = at.x + std::floor((p.x - at.x) / c->size.x) * c->size.x;
  const float cz = at.z + std::floor((p.z - at.z) / c->size.z) * c->size.z;
  c->transform().setPosition({cx, at.y, cz});
  layout();
}

void InfiniteTerrain::recentre(int fa, int fb) {
  Grid next{};
  // For fa = 2, columns 0, 1, 2 go to 2, 0, 1: the player's column becomes the middle and the
  // farthest one wraps ahead of him.
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) next[wrapped(a + 1 - fa)][wrapped(b + 1 - fb)] = terrainGrid[a][b];
  terrainGrid = next;
  layout();
}

void InfiniteTerrain::layout() {
  TerrainTile* c = centre();
  if (!c) return;
  const eng::Vec3 at = c->transform().position();
  const float sx = c->size.x, sz = c->size.z;
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) {
      if (a == 1 && b == 1) continue;
      // b grows toward smaller z.
      terrainGrid[a][b]->transform().setPosition({at.x + float(a - 1) * sx, at.y, at.z - float(b - 1) * sz});
    }
  auto cell = [this](int a, int b) -> TerrainTile* {
    return a < 0 || a > 2 || b < 0 || b > 2 ? nullptr : terrainGrid[a][b];
  };
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b)
      terrainGrid[a][b]->setNeighbors(cell(a - 1, b), cell(a, b - 1), cell(a + 1, b), cell(a, b + 1));
}

}  // namespace game
