#include "scenes/Registry.h"

#include "director/AssetsRoot.h"
#include "director/QuestTable.h"
#include "engine/core/Engine.h"
#include "scenes/level/LevelScene.h"

namespace scenes {

void registerGameScenes(eng::Engine& engine) {
  // One line per scene builder, in the order of the road through the game.
  level::LevelScene::registerWith(engine);
}

std::string contentError() {
  auto quests = game::QuestTable::load(game::AssetsRoot::dataFile(game::QuestTable::kFileName));
  if (!quests.ok()) return quests.error;
  return "";
}

}  // namespace scenes
