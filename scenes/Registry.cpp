#include "scenes/Registry.h"

#include "engine/core/Engine.h"

namespace scenes {

void registerGameScenes(eng::Engine& engine) {
  (void)engine;
  // One line per scene builder, in the order of the road through the game.
}

}  // namespace scenes
