#include "scenes/level/sports/SportsWiring.h"

#include "engine/core/Scene.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/UiKit.h"
#include "scenes/level/sports/FootballArea.h"
#include "scenes/level/sports/RunningArea.h"
#include "scenes/level/sports/ShootingArea.h"
#include "scenes/level/sports/SwimmingArea.h"
#include "scenes/level/sports/ThrowingArea.h"

namespace scenes::level {

void SportsWiring::build(LevelBuild& b) {
  if (b.scene.find(kCanvas)) return;
  // Above the HUD, below the director's panels, so a success or game-over box covers it.
  eng::GameObject* canvas = UiKit::canvas(b.scene, kCanvas, 5);
  FootballArea::build(b, *canvas);
  ThrowingArea::build(b, *canvas);
  RunningArea::build(b, *canvas);
  SwimmingArea::build(b, *canvas);
  ShootingArea::build(b, *canvas);
}

}  // namespace scenes::level
