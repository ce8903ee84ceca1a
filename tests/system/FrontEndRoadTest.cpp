// [system] The whole road, played by the bot from the logo on a fresh store: it reaches
// level 0 through the front end, wins it, and comes back to the level selection with
// the next school icon open.

#include <gtest/gtest.h>

#include "app/bot/Autoplay.h"
#include "director/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "scenes/Registry.h"

namespace {

bool iconOpen(const eng::Scene& scene, const std::string& name) {
  eng::Button* b = eng::UiSystem::findButton(scene, name);
  return b && b->isInteractable();
}

}  // namespace

TEST(FrontEndRoad, BotWinsTheFirstLevelFromTheLogoAndTheNextIconOpens) {
  eng::Engine engine;
  scenes::registerGameScenes(engine);
  ASSERT_TRUE(engine.scenes().loadNow(scenes::kLogo));
  auto bot = app::bot::makeAutoplay(engine, app::bot::Goal::Win);

  bool reachedLevel = false;
  const double limit = 240;
  while (engine.time().unscaledTime() < limit) {
    engine.frame(1.0 / 60);
    if (engine.scenes().activeName() == scenes::kLevel) reachedLevel = true;
    if (reachedLevel && engine.scenes().activeName() == scenes::kLevelSelection &&
        engine.prefs().getInt("Quest") == 1)
      break;
  }
  ASSERT_TRUE(reachedLevel) << "stuck in " << engine.scenes().activeName();
  ASSERT_EQ(engine.scenes().activeName(), scenes::kLevelSelection);
  EXPECT_EQ(engine.prefs().getInt("Quest"), 1);
  EXPECT_EQ(engine.prefs().getInt("school"), 1);
  EXPECT_EQ(engine.prefs().getInt("TotalScore"), 100);
  // Back on the school panel (the bot let go, so it picks no further level), the next
  // icon is open and the one after is not.
  bot.reset();
  engine.runSeconds(1);
  EXPECT_TRUE(iconOpen(engine.scene(), "setLevelSchool1"));
  EXPECT_FALSE(iconOpen(engine.scene(), "setLevelSchool2"));
}
