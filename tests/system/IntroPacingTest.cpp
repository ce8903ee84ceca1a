// [system][cutscenes] Pacing of the level intros in the real level scene: the views
// of the still intros move; an intro plays whole the first time and can be cut short
// with a tap once seen, ending in the same state as a full one.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "cutscenes/LevelCutScenes.h"
#include "director/QuestManager.h"
#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/kits/VirtualCamera.h"
#include "engine/model/ModelInstance.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"

namespace {

constexpr double kDt = 1.0 / 60;

class Intro {
 public:
  explicit Intro(int level, bool seen = false) {
    engine.service<eng::UiSystem>();
    scenes::registerGameScenes(engine);
    engine.prefs().setInt("Quest", level);
    if (seen) engine.prefs().setInt(game::LevelCutScenes::seenKey(introOf(level)), 1);
    loaded = engine.scenes().loadNow(scenes::kLevel);
    engine.frame(kDt);
  }

  game::QuestManager* director() { return engine.scene().findObjectOfType<game::QuestManager>(); }

  // Which intro a level opens with.
  static int introOf(int level) {
    static const std::map<int, int> intros{{0, 0},   {1, 2},  {2, 4},  {3, 3},   {4, 5},   {5, 1},  {6, 7},
                                           {7, 8},   {8, 9},  {9, 10}, {14, 15}, {16, 17}, {18, 1}, {19, 20},
                                           {21, 22}, {23, 1}, {24, 2}, {25, 6},  {26, 1},  {13, 14}};
    return intros.at(level);
  }

  void runFor(double seconds) {
    for (double t = 0; t + 1e-9 < seconds; t += kDt) engine.frame(kDt);
  }
  bool shown(const std::string& name) {
    for (eng::GameObject* o : engine.scene().allObjects())
      if (o->name() == name && eng::UiSystem::isVisible(*o)) return true;
    return false;
  }
  bool infoBoxUp() { return eng::UiSystem::findButton(engine.scene(), "infoBoxOk") != nullptr; }
  void tap(eng::Vec2 at = {640, 200}) {
    auto& in = engine.service<eng::Input>();
    in.pointerDown(0, at, eng::PointerKind::Touch);
    engine.frame(kDt);
    in.pointerUp(0, at, eng::PointerKind::Touch);
    engine.frame(kDt);
  }
  // Where the live view is: the virtual camera switched on, else the main camera.
  eng::GameObject* liveView() {
    for (eng::GameObject* o : engine.scene().allObjects())
      if (o->activeInHierarchy() && o->getComponent<eng::VirtualCamera>()) return o;
    return nullptr;
  }
  // A part inside a model, which the model's own clips move and switch.
  static bool insideModel(const eng::GameObject* o) {
    for (const eng::GameObject* p = o->parent(); p; p = p->parent())
      if (p->getComponent<eng::ModelInstance>()) return true;
    return false;
  }
  // What a player could tell apart after an intro: which objects are on, their tags,
  // the texts shown, the time scale.
  std::map<std::string, std::string> state() {
    std::map<std::string, std::string> out;
    std::map<std::string, int> seen;
    for (eng::GameObject* o : engine.scene().allObjects())
      if (!insideModel(o))
        out[o->name() + "#" + std::to_string(seen[o->name()]++)] =
            std::string(o->activeSelf() ? "self " : "") + (o->activeInHierarchy() ? "on " : "off ") +
            o->tag();
    for (eng::Text* t : eng::UiSystem::visibleTexts(engine.scene()))
      out["text " + t->gameObject().name()] += t->text;
    out["timescale"] = std::to_string(engine.time().timeScale());
    return out;
  }

  eng::Engine engine;
  bool loaded = false;
};

class StillIntros : public ::testing::TestWithParam<int> {};

TEST_P(StillIntros, TheViewMovesWhileTheIntroRuns) {
  Intro g(GetParam());
  ASSERT_TRUE(g.loaded);
  g.runFor(0.5);
  eng::GameObject* view = g.liveView();
  ASSERT_NE(view, nullptr) << "no intro view is live";
  const eng::Vec3 early = view->transform().position();
  const eng::Vec3 earlyLook = view->transform().forward();
  g.runFor(3);
  ASSERT_EQ(g.liveView(), view) << "the intro changed views";
  const float moved = (view->transform().position() - early).length();
  const float turned = (view->transform().forward() - earlyLook).length();
  EXPECT_GT(moved, 0.5f);
  EXPECT_GT(turned, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(LevelsOfOneStillView, StillIntros,
                         ::testing::Values(1, 2, 5, 7, 9, 16, 18, 19, 23, 24, 25, 26),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return "Level" + std::to_string(i.param);
                         });

TEST(IntroSkip, TheFirstTimeATapDoesNotSkipAndTheEndMarksItSeen) {
  Intro g(5);
  ASSERT_TRUE(g.loaded);
  EXPECT_FALSE(g.shown("SkipHint"));
  g.runFor(1);
  g.tap();
  g.runFor(2);
  EXPECT_FALSE(g.infoBoxUp()) << "a first intro plays whole";
  EXPECT_EQ(g.engine.prefs().getInt("IntroSeen1"), 0);
  g.runFor(1.2);
  EXPECT_TRUE(g.infoBoxUp());
  EXPECT_EQ(g.engine.prefs().getInt("IntroSeen1"), 1);
  EXPECT_FALSE(g.engine.log().contains("Intro skipped"));
}

class SeenIntros : public ::testing::TestWithParam<int> {};

// Bus arrival (0), two views (3), class arrival (4), one view (5), one view with fade
// and controls on (13), two views with controls on (14).
TEST_P(SeenIntros, ATapEndsItAsAFullIntroEnds) {
  const int level = GetParam();
  Intro full(level, true);
  ASSERT_TRUE(full.loaded);
  ASSERT_TRUE(full.shown("SkipHint"));
  full.runFor(12);
  ASSERT_TRUE(full.infoBoxUp());
  EXPECT_FALSE(full.shown("SkipHint"));

  Intro skipped(level, true);
  ASSERT_TRUE(skipped.loaded);
  skipped.runFor(1);
  skipped.tap();
  EXPECT_TRUE(skipped.engine.log().contains("Intro skipped"));
  EXPECT_TRUE(skipped.infoBoxUp()) << "the info box comes at once";
  EXPECT_FALSE(skipped.shown("SkipHint"));
  // The finger lifted over the box does not press its OK.
  skipped.runFor(0.5);
  EXPECT_TRUE(skipped.infoBoxUp());
  // Let both settle the same time after the box came up (fades, pulses), then compare.
  skipped.runFor(3);
  full.runFor(3.5);
  auto a = full.state(), b = skipped.state();
  for (const auto& [key, value] : a) EXPECT_EQ(b[key], value) << key;
  EXPECT_EQ(a.size(), b.size());
}

INSTANTIATE_TEST_SUITE_P(EveryShape, SeenIntros, ::testing::Values(0, 3, 4, 5, 13, 14),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return "Level" + std::to_string(i.param);
                         });

}  // namespace
