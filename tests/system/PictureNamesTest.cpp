// [system] Every picture a scene names has a file: the sprites of every UI image in
// every front-end scene and in every level (at its start and in play), the pictures
// the lessons and the level icons swap in, and the outfit and kit textures.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "activities/AnimalGuess.h"
#include "activities/MultipleChoice.h"
#include "director/QuestManager.h"
#include "director/SceneNames.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/ImageFiles.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "frontend/CLManager.h"
#include "frontend/PlayerOutfit.h"
#include "scenes/Registry.h"

namespace {

// Loads the scenes one after another in a single engine, lets each run briefly and looks up a file
// under the assets root for the picture names it then holds. Names come from two places: the
// images in the scene, and the fields of components that keep names to show later. The expect
// helpers share one set of names already looked up, so a missing picture fails once per test,
// under the first place that named it.
class PictureNames : public testing::Test {
 protected:
  PictureNames() {
    engine.service<eng::UiSystem>();
    scenes::registerGameScenes(engine);
  }
  void expectSprite(const std::string& name, const std::string& where) {
    // An empty name means no picture and is passed over. insert().second is false for a name seen
    // before; the "s:" and "t:" prefixes keep a sprite and a texture of the same name apart, as
    // they are looked up as different kinds.
    if (name.empty() || !checked.insert("s:" + name).second) return;
    EXPECT_TRUE(eng::ImageFiles::resolve(eng::assetsRoot(), eng::ImageKind::Sprite, name))
        << where << ": no picture file for sprite \"" << name << "\"";
  }
  void expectTexture(const std::string& name, const std::string& where) {
    if (name.empty() || !checked.insert("t:" + name).second) return;
    EXPECT_TRUE(eng::ImageFiles::resolve(eng::assetsRoot(), eng::ImageKind::Texture, name))
        << where << ": no texture file for \"" << name << "\"";
  }
  void expectSceneSprites(const std::string& where) {
    for (eng::GameObject* o : engine.scene().allObjects())
      for (const eng::Image* img : o->getComponents<eng::Image>()) expectSprite(img->sprite, where);
    // The answer pictures are read from the component, because the walk over the images finds only
    // what is on show at that moment. A scene without the component skips the block.
    if (auto* q = engine.scene().findObjectOfType<game::MultipleChoice>()) {
      expectSprite(q->Correct, where);
      expectSprite(q->Wrong, where);
    }
    if (auto* g = engine.scene().findObjectOfType<game::AnimalGuess>()) {
      expectSprite(g->Correct, where);
      expectSprite(g->Wrong, where);
    }
    if (auto* qm = engine.scene().findObjectOfType<game::QuestManager>())
      for (const std::string& t : qm->textures) expectTexture(t, where);
  }
  eng::Engine engine;
  std::set<std::string> checked;
};

TEST_F(PictureNames, EveryFrontEndScene) {
  for (const char* name : {scenes::kLogo, scenes::kMainMenu, scenes::kPlayerSelection,
                           scenes::kLevelSelection, scenes::kLoading, scenes::kClassSelection}) {
    ASSERT_TRUE(engine.scenes().loadNow(name)) << name;
    engine.runFrames(2);
    expectSceneSprites(name);
    if (auto* icons = engine.scene().findObjectOfType<game::CLManager>()) {
      expectSprite(icons->lockImage, name);
      for (const auto* list : {&icons->levelIcons, &icons->levelIcons1, &icons->levelIcons2})
        for (const std::string& s : *list) expectSprite(s, name);
    }
    if (auto* outfit = engine.scene().findObjectOfType<game::PlayerOutfit>()) {
      expectSprite(outfit->Gadgetsimplebtn, name);
      expectSprite(outfit->Gadgetarrowbtn, name);
      for (const auto* list : {&outfit->clothtexture, &outfit->hairtexture, &outfit->shoestexture}) {
        // A wrong count fails without stopping the loop, so the names that are there still get
        // looked up.
        EXPECT_EQ(list->size(), 8u);
        for (const std::string& t : *list) expectTexture(t, name);
      }
    }
  }
}

TEST_F(PictureNames, EveryLevelAtItsStartAndInPlay) {
  for (int level = 0; level <= 26; ++level) {
    // One scene serves all the levels, so the number has to be stored before the load.
    engine.prefs().setInt("Quest", level);
    ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel)) << level;
    engine.runFrames(2);
    expectSceneSprites("level " + std::to_string(level) + " start");
    engine.runSeconds(20);
    // Names met at the start are skipped here, so a failure marked "after 20 s" is a picture that
    // first appeared in play.
    expectSceneSprites("level " + std::to_string(level) + " after 20 s");
  }
}

}  // namespace
