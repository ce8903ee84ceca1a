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

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/bot/Autoplay.h"
#include "director/AssetsRoot.h"
#include "director/UiStrings.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/TextFile.h"
#include "engine/render/LayoutDump.h"
#include "engine/render/gl/TextCache.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"
#include "director/SceneNames.h"

namespace {

using app::bot::Goal;

struct Aspect {
  const char* name;
  int width, height;
};
constexpr Aspect kAspects[] = {{"Wide16x9", 1280, 720}, {"Ultra21x9", 2560, 1080}, {"Classic4x3", 960, 720}};

enum class Strings { Shipped, Long };

// The game's own font, measured without a window.
const eng::TextMetrics& fontMetrics() {
  static eng::TextCache cache = [] {
    std::string error;
    const std::filesystem::path root = game::AssetsRoot::find();
    std::optional<eng::Skin> skin = eng::Skin::load(root / eng::Skin::kFile, error);
    if (!skin) skin.emplace();
    return eng::TextCache(skin->fontFile(root).string(), [](const std::string&) {}, (root / skin->boldFont()).string());
  }();
  static const eng::TextMetrics metrics{
      [](const std::string& t, int px, int w, int h, bool bold) { return cache.fit(t, px, w, h, bold); },
      [](const std::string& line, int px, bool bold) { return cache.width(line, px, bold); },
      [](int px, bool bold) { return cache.lineHeight(px, bold); }};
  return metrics;
}

bool hasLetters(const std::string& s) {
  for (char c : s)
    if (std::isalpha(static_cast<unsigned char>(c))) return true;
  return false;
}

// The texts of the content tables (quiz questions and answers, pictures, formulas,
// the story and the speakers' names): content a translation carries in those
// tables, not UI words, so they are shown as they are written there.
const std::vector<std::string>& contentTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> out;
    std::function<void(const nlohmann::json&)> gather = [&](const nlohmann::json& j) {
      if (j.is_string()) out.push_back(j.get<std::string>());
      if (j.is_structured())
        for (const auto& item : j) gather(item);
    };
    for (const char* file : {"questions.json", "pictures.json", "formulas.json", "story.json", "speakers.json"})
      if (std::optional<std::string> text = eng::readTextFile(game::AssetsRoot::dataFile(file)))
        gather(nlohmann::json::parse(*text, nullptr, false));
    return out;
  }();
  return texts;
}

// A content text, or the start of one that is still typing itself out.
bool fromContent(const std::string& shown) {
  for (const std::string& c : contentTexts())
    if (c.compare(0, shown.size(), shown) == 0) return true;
  return false;
}

// Each shown text with letters outside the long form's marks that is no content
// text: a text the strings table lacks.
std::vector<std::string> untranslated(const eng::Scene& scene) {
  std::vector<std::string> out;
  for (const eng::LayoutElement& e : eng::LayoutDump::elements(scene))
    for (const eng::Text* t : e.object->getComponents<eng::Text>())
      if (t->enabled() && t->color.a > 0 && hasLetters(game::UiStrings::unmarked(t->text)) && !fromContent(t->text))
        out.push_back("text \"" + e.name + "\" '" + t->text + "' is not in the strings table");
  return out;
}

constexpr double kStep = 1.0 / 60;
constexpr double kSampleEvery = 0.25;

// Runs the game headless at one screen size and gathers every layout fault seen,
// each once, with the scene and the time it first appeared.
class LayoutWalk {
 public:
  explicit LayoutWalk(const Aspect& a, Strings strings = Strings::Shipped) : engine_(config(a)), strings_(strings) {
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
    for (const std::string& p : eng::LayoutCheck::textProblems(engine_.scene(), fontMetrics()))
      seen_.emplace(p, when.str());
    for (const std::string& p : untranslated(engine_.scene())) seen_.emplace(p, when.str());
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

void PrintTo(const SceneCase& c, std::ostream* out) { *out << c.scene << " at " << c.aspect.name << said(c.strings); }

class SceneLayout : public ::testing::TestWithParam<SceneCase> {};

TEST_P(SceneLayout, EveryPressableElementIsFingerSizedOnScreenAndApart) {
  LayoutWalk walk(GetParam().aspect, GetParam().strings);
  ASSERT_TRUE(walk.engine().scenes().loadNow(GetParam().scene));
  walk.run(6);  // as it opens, with nobody touching it
  walk.bot(Goal::Win);
  walk.run(40);  // and on through the screens the bot opens from it
  EXPECT_TRUE(walk.clean()) << GetParam().scene << " at " << GetParam().aspect.name << said(GetParam().strings)
                            << ":\n"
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

INSTANTIATE_TEST_SUITE_P(FrontEnd, SceneLayout, ::testing::ValuesIn(sceneCases()),
                         [](const auto& info) {
                           return caseName(info.param.scene) + "_" + info.param.aspect.name +
                                  suffix(info.param.strings);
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
