// [layout] The panels that open over any screen: the settings panel (from the main
// menu and over a level's pause window) and the parent gate. Open, at 16:9, 21:9 and
// 4:3, no two pressable elements overlap, none is under 88 units, none leaves the
// screen, and what lies under the panel can no longer be pressed. With the UI texts
// in their long form, each panel's texts also fit, read and come from the table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "director/QuestManager.h"
#include "director/SceneNames.h"
#include "director/UiStrings.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/render/LayoutDump.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"
#include "tests/layout/LongStrings.h"
#include "tests/support/Clicks.h"

namespace {

struct Aspect {
  const char* name;
  int width, height;
};
constexpr Aspect kAspects[] = {{"Wide16x9", 1280, 720}, {"Ultra21x9", 2560, 1080}, {"Classic4x3", 960, 720}};

enum class Overlay { MenuSettings, PauseSettings, MenuGate };

struct Case {
  Overlay overlay;
  Aspect aspect;
  bool longStrings = false;
};

const char* overlayName(Overlay o) {
  switch (o) {
    case Overlay::MenuSettings: return "MenuSettings";
    case Overlay::PauseSettings: return "PauseSettings";
    case Overlay::MenuGate: return "MenuGate";
  }
  return "";
}

void PrintTo(const Case& c, std::ostream* out) {
  *out << overlayName(c.overlay) << " at " << c.aspect.name << (c.longStrings ? " with long strings" : "");
}

class OverlayLayout : public ::testing::TestWithParam<Case> {};

TEST_P(OverlayLayout, OpenPanelIsFingerSizedOnScreenAndCoversWhatIsUnder) {
  const Case& c = GetParam();
  eng::EngineConfig config;
  config.screenWidth = c.aspect.width;
  config.screenHeight = c.aspect.height;
  eng::Engine engine(config);
  engine.service<eng::UiSystem>();
  if (c.longStrings) engine.service<game::UiStrings>().setMode(game::UiStrings::Mode::Long);
  scenes::registerGameScenes(engine);
  engine.prefs().setInt("PrivacyPolicy", 1);
  std::string under;
  if (c.overlay == Overlay::PauseSettings) {
    engine.prefs().setInt("Quest", 0);
    ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel));
    engine.runSeconds(1, 1.0 / 60);
    auto* qm = engine.scene().findObjectOfType<game::QuestManager>();
    ASSERT_NE(qm, nullptr);
    qm->PauseMenu();
    engine.runSeconds(0.2, 1.0 / 60);
    ASSERT_TRUE(qtest::clickButton(engine, "OpenSettings"));
    under = "Resume";
  } else {
    ASSERT_TRUE(engine.scenes().loadNow(scenes::kMainMenu));
    engine.runSeconds(8, 1.0 / 60);
    ASSERT_TRUE(qtest::clickButton(engine, c.overlay == Overlay::MenuGate ? "more" : "OpenSettings"));
    under = "PlayLevel";
  }
  engine.runSeconds(0.5, 1.0 / 60);
  std::vector<std::string> problems = eng::LayoutCheck::problems(engine.scene());
  if (c.longStrings)
    for (std::string& p : layouttest::longStringProblems(engine.scene())) problems.push_back(std::move(p));
  std::string report;
  for (const auto& p : problems) report += "  " + p + "\n";
  EXPECT_TRUE(problems.empty()) << report;
  EXPECT_FALSE(qtest::clickButton(engine, under)) << under << " is pressable under the panel";
}

std::vector<Case> cases() {
  std::vector<Case> out;
  for (Overlay o : {Overlay::MenuSettings, Overlay::PauseSettings, Overlay::MenuGate})
    for (const Aspect& a : kAspects)
      for (bool longStrings : {false, true}) out.push_back({o, a, longStrings});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Panels, OverlayLayout, ::testing::ValuesIn(cases()), [](const auto& info) {
  return std::string(overlayName(info.param.overlay)) + "_" + info.param.aspect.name +
         (info.param.longStrings ? "_LongStrings" : "");
});

}  // namespace
