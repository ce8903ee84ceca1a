#include "scenes/Registry.h"

#include "activities/ActivityContent.h"
#include "activities/ChemistryLab.h"
#include "cutscenes/CameraDrift.h"
#include "cutscenes/SpeechBubble.h"
#include "cutscenes/StoryScene.h"
#include "director/AssetsRoot.h"
#include "director/PlaceMusic.h"
#include "director/QuestTable.h"
#include "director/UiStrings.h"
#include "engine/core/Engine.h"
#include "engine/ui/Skin.h"
#include "scenes/ContentCheck.h"
#include "scenes/ParentGateView.h"
#include "scenes/frontend/ArtRoomScene.h"
#include "scenes/frontend/ClassSelectionScene.h"
#include "scenes/frontend/LevelSelectionScene.h"
#include "scenes/frontend/LoadingScene.h"
#include "scenes/frontend/LogoScene.h"
#include "scenes/frontend/MainMenuScene.h"
#include "scenes/frontend/PlayerSelectionScene.h"
#include "scenes/frontend/StorySceneBuilder.h"
#include "scenes/level/ControlSets.h"
#include "scenes/level/LevelScene.h"
#include "scenes/level/UiLayouts.h"
#include "services/SettingsKeeper.h"

namespace scenes {

void registerGameScenes(eng::Engine& engine) {
  // One line per scene builder, in the order of the road through the game.
  frontend::LogoScene::registerWith(engine);
  frontend::MainMenuScene::registerWith(engine);
  frontend::PlayerSelectionScene::registerWith(engine);
  frontend::LevelSelectionScene::registerWith(engine);
  frontend::LoadingScene::registerWith(engine);
  frontend::ClassSelectionScene::registerWith(engine);
  level::LevelScene::registerWith(engine);
  frontend::StorySceneBuilder::registerWith(engine);
  frontend::ArtRoomScene::registerWith(engine);
  // Every link out of the game waits for a grown-up's answer.
  ParentGateView::install(engine);
  game::SettingsKeeper::install(engine);
}

std::string contentError() {
  if (std::string error = ContentCheck::check(ContentCheck::load(game::AssetsRoot::find() / "data"));
      !error.empty())
    return error;
  std::string skinError;
  if (!eng::Skin::load(game::AssetsRoot::find() / eng::Skin::kFile, skinError)) return skinError;
  if (auto t = game::CameraDrift::loadTable(game::AssetsRoot::dataFile(game::CameraDrift::kFileName));
      !t.ok())
    return t.error;
  if (auto t = game::SpeechBubble::loadNames(game::AssetsRoot::dataFile(game::SpeechBubble::kNamesFile));
      !t.ok())
    return t.error;
  if (auto t = game::StoryScene::loadScript(game::AssetsRoot::dataFile(game::StoryScene::kFileName)); !t.ok())
    return t.error;
  if (auto t = game::ChemistryLab::loadTable(game::AssetsRoot::dataFile(game::ChemistryLab::kFileName));
      !t.ok())
    return t.error;
  if (auto t = game::PlaceMusic::load(game::AssetsRoot::dataFile(game::PlaceMusic::kFileName)); !t.ok())
    return t.error;
  if (auto t = game::UiStrings::load(game::AssetsRoot::dataFile(game::UiStrings::kFileName)); !t.ok())
    return t.error;
  using L = scenes::level::ControlSets;
  if (auto t = L::load(game::AssetsRoot::dataFile(L::kFileName)); !t.ok()) return t.error;
  using Layouts = scenes::level::UiLayouts;
  if (auto t = Layouts::load(game::AssetsRoot::dataFile(Layouts::kFileName)); !t.ok()) return t.error;
  return "";
}

}  // namespace scenes
