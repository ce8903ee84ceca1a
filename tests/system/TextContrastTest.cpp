// [system] Every text of every scene reads at a contrast of at least 4.5:1 against
// what is behind it: the box it sits on (its colour from the skin and the scene), or,
// over the 3D view, its own outline. Checked on the built scenes and again in play,
// since lessons repaint their texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"
#include "scenes/level/UiKit.h"

namespace {

using scenes::level::UiKit;

// One line per text that does not read well; empty when all do.
std::vector<std::string> unreadable(const eng::Scene& scene, const std::string& where) {
  std::vector<std::string> out;
  for (eng::GameObject* o : scene.allObjects()) {
    for (const eng::Text* t : o->getComponents<eng::Text>()) {
      eng::Color back;
      float ratio;
      std::string against;
      if (UiKit::backgroundOf(o, back)) {
        ratio = eng::contrastRatio(t->color, back);
        against = "its box";
        // A see-through box lets the scene show through the letters.
        if (back.a < 1) out.push_back(where + ": text " + o->name() + " sits on a see-through box");
      } else {
        ratio =
            t->outlineColor.a > 0 && t->outlineWidth > 0 ? eng::contrastRatio(t->color, t->outlineColor) : 0;
        against = "its outline (over the 3D view)";
      }
      if (ratio < 4.5f)
        out.push_back(where + ": text " + o->name() + " \"" + t->text + "\" at " + std::to_string(ratio) +
                      ":1 against " + against);
    }
  }
  return out;
}

class TextContrast : public testing::Test {
 protected:
  TextContrast() {
    engine.service<eng::UiSystem>();
    scenes::registerGameScenes(engine);
  }
  void expectReadable(const std::string& where) {
    size_t texts = 0;
    for (eng::GameObject* o : engine.scene().allObjects()) texts += o->getComponents<eng::Text>().size();
    EXPECT_GT(texts, 0u) << where << " has no texts: the check would see nothing";
    for (const std::string& line : unreadable(engine.scene(), where)) ADD_FAILURE() << line;
  }
  eng::Engine engine;
};

TEST_F(TextContrast, EveryFrontEndScene) {
  for (const char* name : {scenes::kLogo, scenes::kMainMenu, scenes::kPlayerSelection,
                           scenes::kLevelSelection, scenes::kLoading, scenes::kClassSelection}) {
    ASSERT_TRUE(engine.scenes().loadNow(name)) << name;
    engine.runFrames(2);
    expectReadable(name);
  }
}

TEST_F(TextContrast, EveryLevelAtItsStartAndInPlay) {
  for (int level = 0; level <= 26; ++level) {
    engine.prefs().setInt("Quest", level);
    ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel)) << level;
    engine.runFrames(2);
    expectReadable("level " + std::to_string(level) + " start");
    engine.runSeconds(20);
    expectReadable("level " + std::to_string(level) + " after 20 s");
  }
}

}  // namespace
