#pragma once
// Registers every scene of the game with the engine's scene manager.

#include <string>

namespace eng {
class Engine;
}

namespace scenes {

void registerGameScenes(eng::Engine& engine);

// Loads every content table the scenes read; the first problem as one line naming
// the file and the entry, or "" when all are good. Run before the first scene so a
// damaged install stops with a clear message instead of a level that cannot be won.
// When all are good, the tables read that the run goes on to use (the UI's look, words
// and layouts) become the engine's services, unless it has them already.
std::string checkContent(eng::Engine& engine);

}  // namespace scenes
