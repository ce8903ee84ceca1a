#pragma once
// Registers every scene of the game with the engine's scene manager.

namespace eng {
class Engine;
}

namespace scenes {

void registerGameScenes(eng::Engine& engine);

}  // namespace scenes
