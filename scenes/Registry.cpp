#include "scenes/Registry.h"

#include <memory>
#include <optional>
#include <utility>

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

namespace {

// What the check read and the run keeps: its first fault ("" when none), and the
// tables the first scenes would otherwise read again.
struct Checked {
  std::string error;
  std::optional<eng::Skin> skin;
  game::UiStrings::Table strings;
  level::UiLayouts::Table layouts;
};

// The tables the scenes' builders read at once, each checked whole.
std::string otherTablesError() {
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
  return "";
}

Checked check() {
  Checked out;
  // Each table is read once: the check's copy of the UI's words also answers whether
  // their file is well formed (said in its turn below).
  ContentCheck::Tables tables = ContentCheck::load(game::AssetsRoot::find() / "data");
  out.error = ContentCheck::check(tables);
  if (out.error.empty()) out.skin = eng::Skin::load(game::AssetsRoot::find() / eng::Skin::kFile, out.error);
  if (out.error.empty()) out.error = otherTablesError();
  if (out.error.empty()) out.error = tables.stringsError;
  if (!out.error.empty()) return out;
  using L = scenes::level::ControlSets;
  if (auto t = L::load(game::AssetsRoot::dataFile(L::kFileName)); !t.ok()) {
    out.error = t.error;
    return out;
  }
  using Layouts = scenes::level::UiLayouts;
  out.layouts = Layouts::load(game::AssetsRoot::dataFile(Layouts::kFileName));
  out.error = out.layouts.error;
  out.strings = {std::move(tables.strings), ""};
  return out;
}

}  // namespace

std::string checkContent(eng::Engine& engine) {
  Checked checked = check();
  if (!checked.error.empty()) return checked.error;
  // The look, the words and the layouts just read serve the run (unless a service
  // holds them already), instead of the first scene reading their files again.
  if (!engine.findService<eng::Skin>())
    engine.setService(std::make_unique<eng::Skin>(std::move(*checked.skin)));
  if (!engine.findService<game::UiStrings>())
    engine.setService(std::make_unique<game::UiStrings>(engine, std::move(checked.strings)));
  if (!engine.findService<level::UiLayouts>())
    engine.setService(std::make_unique<level::UiLayouts>(engine, std::move(checked.layouts)));
  return "";
}

}  // namespace scenes
