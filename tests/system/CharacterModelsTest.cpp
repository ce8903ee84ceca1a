// [system] The characters of the real scenes: every model a scene names loads, every
// Animator state or parameter a figure's components set has a clip in the animation
// table, and every such clip is in the figure's model.

#include <gtest/gtest.h>

#include <set>

#include "director/SceneNames.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/model/AnimationTable.h"
#include "engine/model/ModelInstance.h"
#include "engine/model/ModelMotion.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"

namespace {

struct SceneCase {
  const char* scene;
};

// The test framework builds a new fixture for each test, so the log read by a test holds only the
// lines of its own engine and scene.
class CharacterModels : public ::testing::TestWithParam<SceneCase> {
 protected:
  CharacterModels() {
    engine.service<eng::UiSystem>();
    scenes::registerGameScenes(engine);
  }
  void load() {
    // Set before loading so that the level scene is built as level 3; the other scenes get the
    // same value.
    engine.prefs().setInt("Quest", 3);
    ASSERT_TRUE(engine.scenes().loadNow(GetParam().scene));
    engine.runFrames(2);
  }
  eng::Engine engine;
};

// Test names may not contain spaces, so "Class Selection" becomes "ClassSelection". The cast
// matters because isalnum is undefined for negative char values.
std::string nameOf(const testing::TestParamInfo<SceneCase>& info) {
  std::string n = info.param.scene;
  std::erase_if(n, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return n;
}

}  // namespace

TEST_P(CharacterModels, EveryModelTheSceneNamesLoads) {
  load();
  // Load failures are recognised by their log text, so rewording those messages in the engine
  // would make this test pass blindly.
  for (const std::string& line : engine.log().lines())
    EXPECT_EQ(line.find("Model not loaded"), std::string::npos) << line;
  EXPECT_FALSE(engine.log().contains("Animation table not loaded"));
}

// For each animated figure, gathers its parameter names and the state names of every layer, then
// checks each name against the table and each matching rule's clip against the model.
TEST_P(CharacterModels, EveryStateAFigureCanBeInHasAClipInTheTableAndTheModel) {
  load();
  const eng::AnimationTable& table = engine.service<eng::AnimationTable>();
  int figures = 0;
  for (eng::ModelMotion* motion : engine.scene().findObjectsOfType<eng::ModelMotion>()) {
    eng::Animator* a = motion->gameObject().getComponentInParent<eng::Animator>();
    // Motion without an Animator on its object or above has no states to check and is not counted
    // as a figure.
    if (!a) continue;
    ++figures;
    auto* inst = motion->gameObject().getComponent<eng::ModelInstance>();
    std::vector<std::string> names = a->parameters().names();
    for (int l = 0; l < a->layerCount(); ++l)
      for (const std::string& s : a->stateNames(l)) names.push_back(s);
    for (const std::string& n : names) {
      EXPECT_TRUE(table.covers(n)) << a->gameObject().name() << ": no clip for \"" << n << "\"";
      for (const eng::ClipRule& r : table.rules) {
        // Several rules may share one name, and each one's clip must exist. Without a loaded model
        // only the table check applies.
        if (r.when == n && inst && inst->model) {
          EXPECT_TRUE(inst->model->findClip(r.clip)) << inst->model->source << " (" << a->gameObject().name()
                                                     << ") has no clip \"" << r.clip << "\"";
        }
      }
    }
    if (inst && inst->model) {
      // Idle and blink are fields of the table rather than rules, so the loop above does not reach
      // them.
      for (const std::string& c : {table.idle, table.blink}) {
        EXPECT_TRUE(inst->model->findClip(c)) << inst->model->source << " has no clip \"" << c << "\"";
      }
    }
  }
  // A scene in which no figure was found would otherwise pass with nothing checked.
  EXPECT_GT(figures, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, CharacterModels,
                         ::testing::Values(SceneCase{scenes::kLevel}, SceneCase{"MainMenu"},
                                           SceneCase{"InAppPurchase"}, SceneCase{"Class Selection"}),
                         nameOf);
