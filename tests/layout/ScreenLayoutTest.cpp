// [layout] Every screen a player meets, at 16:9, 21:9 and 4:3, read from the UI
// rectangles: each front-end scene as it opens and while the bot walks on from it,
// and each level from its intro through play to the success box (bot playing to
// win) and to the game-over panel (bot playing to lose). At every sample no two
// pressable elements overlap, none is under 88 reference units, none leaves the
// screen. A failure names the screen, the moment and the elements.
// The same walks with every UI text in its long form (40 % longer, marked) also lay
// each shown text out with the game's font: none may overflow its box, shrink below
// the readable size, leave the screen or run into another; and each shown text with
// letters must carry the long form's marks, or come from a content table (quiz,
// pictures, formulas, story, speakers), or it is a text the strings table lacks.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/bot/Autoplay.h"
#include "director/SceneNames.h"
#include "director/UiStrings.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/render/LayoutDump.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"
#include "tests/layout/LongStrings.h"

namespace {

using app::bot::Goal;

struct Aspect {
  const char* name;
  int width, height;
};
constexpr Aspect kAspects[] = {{"Wide16x9", 1280, 720}, {"Ultra21x9", 2560, 1080}, {"Classic4x3", 960, 720}};

enum class Strings { Shipped, Long };

constexpr double kStep = 1.0 / 60;
constexpr double kSampleEvery = 0.25;

// Runs the game headless at one screen size and gathers every layout fault seen,
// each once, with the scene and the time it first appeared.
class LayoutWalk {
 public:
  explicit LayoutWalk(const Aspect& a, Strings strings = Strings::Shipped)
      : engine_(config(a)), strings_(strings) {
    engine_.service<eng::UiSystem>();
    if (strings == Strings::Long) engine_.service<game::UiStrings>().setMode(game::UiStrings::Mode::Long);
    scenes::registerGameScenes(engine_);
  }

  eng::Engine& engine() { return engine_; }
  void bot(Goal goal) { bot_ = app::bot::makeAutoplay(engine_, goal); }

  // Samples for `seconds` of frames, or until `done` answers true.
  template <class F>
  void run(double seconds, F done) {
    double nextSample = 0;
    // Each sample follows a whole frame, as what the player sees is drawn after one.
    for (double t = kStep; t <= seconds && !done(); t += kStep) {
      engine_.frame(kStep);
      if (t >= nextSample) {
        sample(t);
        nextSample += kSampleEvery;
      }
    }
    sample(seconds);
  }
  void run(double seconds) {
    run(seconds, [] { return false; });
  }

  std::string report() const {
    std::ostringstream out;
    for (const auto& [problem, when] : seen_) out << "  " << when << ": " << problem << '\n';
    return out.str();
  }
  bool clean() const { return seen_.empty(); }

 private:
  static eng::EngineConfig config(const Aspect& a) {
    eng::EngineConfig c;
    c.screenWidth = a.width;
    c.screenHeight = a.height;
    return c;
  }

  void sample(double t) {
    std::ostringstream when;
    when << engine_.scene().name() << " at " << int(t * 100) / 100.0 << " s";
    for (const std::string& p : eng::LayoutCheck::problems(engine_.scene())) seen_.emplace(p, when.str());
    if (strings_ != Strings::Long) return;
    for (const std::string& p : layouttest::longStringProblems(engine_.scene())) seen_.emplace(p, when.str());
  }

  eng::Engine engine_;
  Strings strings_;
  std::unique_ptr<app::bot::Autoplay> bot_;
  std::map<std::string, std::string> seen_;
};

std::string caseName(std::string s) {
  std::string out;
  for (char c : s)
    if (std::isalnum(static_cast<unsigned char>(c))) out += c;
  return out;
}

// --- Front-end scenes ---

void PrintTo(const Aspect& a, std::ostream* out) { *out << a.name; }

const char* suffix(Strings s) { return s == Strings::Long ? "_LongStrings" : ""; }
const char* said(Strings s) { return s == Strings::Long ? " with long strings" : ""; }

struct SceneCase {
  const char* scene;
  Aspect aspect;
  Strings strings = Strings::Shipped;
};

void PrintTo(const SceneCase& c, std::ostream* out) {
  *out << c.scene << " at " << c.aspect.name << said(c.strings);
}

class SceneLayout : public ::testing::TestWithParam<SceneCase> {};

TEST_P(SceneLayout, EveryPressableElementIsFingerSizedOnScreenAndApart) {
  LayoutWalk walk(GetParam().aspect, GetParam().strings);
  ASSERT_TRUE(walk.engine().scenes().loadNow(GetParam().scene));
  walk.run(6);  // as it opens, with nobody touching it
  walk.bot(Goal::Win);
  walk.run(40);  // and on through the screens the bot opens from it
  EXPECT_TRUE(walk.clean()) << GetParam().scene << " at " << GetParam().aspect.name
                            << said(GetParam().strings) << ":\n"
                            << walk.report();
}

std::vector<SceneCase> sceneCases() {
  std::vector<SceneCase> out;
  for (const char* s : {scenes::kLogo, scenes::kMainMenu, scenes::kPlayerSelection, scenes::kLevelSelection,
                        scenes::kLoading, scenes::kClassSelection, scenes::kStory, scenes::kArtRoom})
    for (const Aspect& a : kAspects)
      for (Strings strings : {Strings::Shipped, Strings::Long}) out.push_back({s, a, strings});
  return out;
}

INSTANTIATE_TEST_SUITE_P(FrontEnd, SceneLayout, ::testing::ValuesIn(sceneCases()), [](const auto& info) {
  return caseName(info.param.scene) + "_" + info.param.aspect.name + suffix(info.param.strings);
});

// --- Levels, from the intro to the end panel ---

struct LevelCase {
  int level;
  Goal goal;
  Aspect aspect;
  Strings strings = Strings::Shipped;
};

void PrintTo(const LevelCase& c, std::ostream* out) {
  *out << "level " << c.level << (c.goal == Goal::Win ? " won" : " lost") << " at " << c.aspect.name
       << said(c.strings);
}

class LevelLayout : public ::testing::TestWithParam<LevelCase> {};

bool shown(eng::Engine& engine, const char* name) {
  for (eng::GameObject* o : engine.scene().allObjects())
    if (o->name() == name && eng::UiSystem::isVisible(*o)) return true;
  return false;
}

TEST_P(LevelLayout, EveryPressableElementIsFingerSizedOnScreenAndApart) {
  const LevelCase& c = GetParam();
  LayoutWalk walk(c.aspect, c.strings);
  eng::Engine& engine = walk.engine();
  engine.prefs().setInt("Quest", c.level);
  ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel));
  walk.bot(c.goal);
  const char* endPanel = c.goal == Goal::Win ? "successBox" : "gameOver";
  bool ended = false;
  walk.run(240, [&] { return ended = shown(engine, endPanel); });
  walk.run(3);  // the end panel itself
  EXPECT_TRUE(ended) << "the bot never reached " << endPanel;
  EXPECT_TRUE(walk.clean()) << "level " << c.level << " at " << c.aspect.name << said(c.strings) << ":\n"
                            << walk.report();
}

// The largest touch controls a player can choose, mirrored for the left hand: each
// level's controls grow only as far as they still fit apart and on screen.
class BigControlsLayout : public ::testing::TestWithParam<LevelCase> {};

TEST_P(BigControlsLayout, LargestMirroredControlsStillFitApart) {
  const LevelCase& c = GetParam();
  LayoutWalk walk(c.aspect);
  eng::Engine& engine = walk.engine();
  engine.prefs().setInt("ButtonSize", 150);
  engine.prefs().setInt("LeftHanded", 1);
  engine.prefs().setInt("Quest", c.level);
  ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel));
  walk.bot(c.goal);
  bool ended = false;
  walk.run(240, [&] { return ended = shown(engine, "successBox"); });
  EXPECT_TRUE(ended) << "the bot never won level " << c.level << " with big mirrored controls";
  EXPECT_TRUE(walk.clean()) << "level " << c.level << " at " << c.aspect.name << ":\n" << walk.report();
}

std::vector<LevelCase> bigControlCases() {
  std::vector<LevelCase> out;
  for (int level : {9, 10, 11, 12, 13, 14, 15, 20})
    for (const Aspect& a : kAspects) out.push_back({level, Goal::Win, a});
  return out;
}

INSTANTIATE_TEST_SUITE_P(BigMirrored, BigControlsLayout, ::testing::ValuesIn(bigControlCases()),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.level) + "_" + info.param.aspect.name;
                         });

// Past the last level the pupil walks free with every control of the rig on screen.
class FreeWalkLayout : public ::testing::TestWithParam<Aspect> {};

TEST_P(FreeWalkLayout, EveryControlOfThePupilFitsBesideTheOthers) {
  LayoutWalk walk(GetParam());
  walk.engine().prefs().setInt("Quest", 27);
  ASSERT_TRUE(walk.engine().scenes().loadNow(scenes::kLevel));
  walk.run(20);
  EXPECT_TRUE(walk.clean()) << "free walk at " << GetParam().name << ":\n" << walk.report();
}

INSTANTIATE_TEST_SUITE_P(Walk, FreeWalkLayout, ::testing::ValuesIn(kAspects),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<LevelCase> levelCases() {
  std::vector<LevelCase> out;
  for (int level = 0; level <= 26; ++level)
    for (Goal goal : {Goal::Win, Goal::Lose})
      for (const Aspect& a : kAspects)
        for (Strings strings : {Strings::Shipped, Strings::Long}) out.push_back({level, goal, a, strings});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelLayout, ::testing::ValuesIn(levelCases()), [](const auto& info) {
  return "Level" + std::to_string(info.param.level) + (info.param.goal == Goal::Win ? "_Win_" : "_Lose_") +
         info.param.aspect.name + suffix(info.param.strings);
});

}  // namespace
