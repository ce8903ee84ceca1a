#include "scenes/Registry.h"

#include "engine/core/Engine.h"
#include "scenes/level/LevelScene.h"

namespace scenes {

void registerGameScenes(eng::Engine& engine) {
  (void)engine;
  // One line per scene builder, in the order of the road through the game.
  level::LevelScene::registerWith(engine);
}

}  // namespace scenes
