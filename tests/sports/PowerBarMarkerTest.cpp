// [sports][scene] The power bars of the shoot-out and of ball throwing in the real
// level scene: a marker a player can see sits across the bar at its value and moves
// with it, so a kick or a throw can be timed by eye.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "director/QuestManager.h"
#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"

namespace {

struct BarCase {
  int level;
  const char* bar;
};

class PowerBarMarker : public ::testing::TestWithParam<BarCase> {};

// Where the marker's centre sits along the bar: 0 at the bottom, 1 at the top.
float markerAt(eng::GameObject& bar, eng::GameObject& marker) {
  const eng::Rect b = eng::RectTransform::rectOf(bar);
  const eng::Rect m = eng::RectTransform::rectOf(marker);
  return (b.y + b.height - m.center().y) / b.height;
}

TEST_P(PowerBarMarker, FollowsTheBarValueAndMoves) {
  eng::Engine engine;
  engine.service<eng::UiSystem>();
  scenes::registerGameScenes(engine);
  engine.prefs().setInt("Quest", GetParam().level);
  ASSERT_TRUE(engine.scenes().loadNow(scenes::kLevel));
  auto* qm = engine.scene().findObjectOfType<game::QuestManager>();
  ASSERT_NE(qm, nullptr);
  // OK on the instructions once they are up, as a player presses it.
  for (int i = 0; i < 40 && !qm->infoBox->activeInHierarchy(); ++i) engine.runSeconds(0.5);
  ASSERT_TRUE(qm->infoBox->activeInHierarchy());
  qm->Startok();
  engine.runSeconds(9);

  eng::GameObject* bar = engine.scene().find(GetParam().bar);
  ASSERT_NE(bar, nullptr);
  eng::GameObject* marker = bar->findChild("BarMarker");
  ASSERT_NE(marker, nullptr);
  ASSERT_TRUE(eng::UiSystem::isVisible(*marker)) << "no marker to see";
  auto* scroll = bar->getComponent<eng::Scrollbar>();
  float before = 0;
  for (int i = 0; i < 2; ++i) {
    engine.runSeconds(0.7);
    EXPECT_NEAR(markerAt(*bar, *marker), scroll->value(), 0.01) << "the marker is not at the bar's value";
    if (i == 0) before = markerAt(*bar, *marker);
  }
  EXPECT_GT(std::abs(markerAt(*bar, *marker) - before), 0.05) << "the marker does not move";
}

INSTANTIATE_TEST_SUITE_P(Bars, PowerBarMarker,
                         ::testing::Values(BarCase{11, "PowerBar"}, BarCase{9, "ThrowPowerBar"}),
                         [](const auto& info) { return std::string(info.param.bar); });

}  // namespace
