// The start-up check hands the tables it read to the run: the first scenes find the
// UI's look, words and layouts as the files hold them, and a service the run set up before
// the check (the long strings) is the one that stays.

#include <gtest/gtest.h>

#include "director/AssetsRoot.h"
#include "director/UiStrings.h"
#include "engine/core/Engine.h"
#include "engine/ui/Skin.h"
#include "scenes/Registry.h"
#include "scenes/level/UiLayouts.h"

namespace {

using game::UiStrings;
using scenes::level::UiLayouts;

TEST(CheckContent, TheRunsWordsAndLayoutsAreTheFilesTables) {
  eng::Engine engine;
  ASSERT_EQ(scenes::checkContent(engine), "");
  const UiStrings* words = engine.findService<UiStrings>();
  ASSERT_NE(words, nullptr);
  const UiStrings::Table file = UiStrings::load(game::AssetsRoot::dataFile(UiStrings::kFileName));
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(words->table().byKey, file.byKey);
  const eng::Skin* look = engine.findService<eng::Skin>();
  ASSERT_NE(look, nullptr);
  std::string skinError;
  const std::optional<eng::Skin> skin =
      eng::Skin::load(game::AssetsRoot::find() / eng::Skin::kFile, skinError);
  ASSERT_TRUE(skin) << skinError;
  EXPECT_EQ(look->icons(), skin->icons());
  EXPECT_EQ(look->buttons().size(), skin->buttons().size());
  EXPECT_EQ(look->regularFont(), skin->regularFont());
  ASSERT_NE(engine.findService<UiLayouts>(), nullptr);
  const UiLayouts::Table layouts = UiLayouts::load(game::AssetsRoot::dataFile(UiLayouts::kFileName));
  ASSERT_FALSE(layouts.screens.empty());
  const auto& [screen, places] = *layouts.screens.begin();
  ASSERT_FALSE(places.empty());
  const UiLayouts::Place& want = places.begin()->second;
  const UiLayouts::Place& got = engine.service<UiLayouts>().place(screen, places.begin()->first);
  for (auto field : {&UiLayouts::Place::anchor, &UiLayouts::Place::position, &UiLayouts::Place::size}) {
    EXPECT_EQ((got.*field).x, (want.*field).x);
    EXPECT_EQ((got.*field).y, (want.*field).y);
  }
}

TEST(CheckContent, KeepsTheServiceTheRunAlreadyHas) {
  eng::Engine engine;
  UiStrings& before = engine.service<UiStrings>();
  before.setMode(UiStrings::Mode::Long);
  ASSERT_EQ(scenes::checkContent(engine), "");
  EXPECT_EQ(engine.findService<UiStrings>(), &before);
  EXPECT_EQ(engine.service<UiStrings>().mode(), UiStrings::Mode::Long);
}

}  // namespace
