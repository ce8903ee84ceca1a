// [frontend] From launch to the usable main menu: the logo's wait, the privacy
// notice on the first launch only, and the loading bar that reveals the menu.
#include "FrontEndFixture.h"

#include "director/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/platform/Application.h"
#include "frontend/LoadingOnMainMenu.h"

namespace fe {
namespace {

// Walks the launch scenes on simulated time and reads the result from which named objects are
// visible, which scene is open and what the prefs hold. The "PrivacyPolicy" pref picks the path:
// without it the notice comes up and holds the bar back, with 1 the bar starts at once. Timed
// checks bracket a moment, looking about 0.1 s before and after it. bar() searches the open scene,
// so call it only once the main menu is loaded.
class StartUp : public FrontEndTest {
 protected:
  game::LoadingOnMainMenu* bar() { return object("LoadingBar")->getComponent<game::LoadingOnMainMenu>(); }
};

TEST_F(StartUp, TheLogoLoadsTheMainMenuAfterFiveSeconds) {
  open(scenes::kLogo);
  runSeconds(4.9);
  EXPECT_EQ(sceneName(), scenes::kLogo);
  runSeconds(0.2);
  EXPECT_EQ(sceneName(), scenes::kMainMenu);
}

TEST_F(StartUp, FirstLaunchShowsTheNoticeAndAcceptingStartsTheBar) {
  open(scenes::kMainMenu);
  EXPECT_TRUE(visible("PrivacyPolicy"));
  EXPECT_FALSE(visible("loadingobj"));
  // Six seconds outlast the five the bar takes once accepted, so a bar already running behind the
  // notice would have revealed the menu by now.
  runSeconds(6);
  EXPECT_FALSE(visible("MainCanvas")) << "the bar waits for the notice";

  ASSERT_TRUE(click("AcceptPolicy"));
  EXPECT_EQ(engine->prefs().getInt("PrivacyPolicy"), 1);
  EXPECT_FALSE(visible("PrivacyPolicy"));
  EXPECT_TRUE(visible("loadingobj"));
  runSeconds(4.9);
  EXPECT_FALSE(visible("MainCanvas"));
  runSeconds(0.2);
  EXPECT_TRUE(visible("MainCanvas"));
  EXPECT_FALSE(visible("loadingobj"));
}

TEST_F(StartUp, DecliningQuitsAndStoresNothing) {
  open(scenes::kMainMenu);
  ASSERT_TRUE(click("Exit"));
  engine->frame(kDt);
  EXPECT_TRUE(engine->quitRequested());
  // hasKey tells an absent key from a stored 0, which getInt alone might not.
  EXPECT_FALSE(engine->prefs().hasKey("PrivacyPolicy"));
}

// revealAt is 1 / speed: 0.2 gives 5 s, 0.5 gives 2 s.
struct BarCase {
  float speed;
  double revealAt;
};

TEST_F(StartUp, ASecondLaunchSkipsTheNoticeAndTheBarTakesOneOverSpeedSeconds) {
  for (BarCase c : {BarCase{0.2f, 5.0}, BarCase{0.5f, 2.0}}) {
    SCOPED_TRACE(c.speed);
    engine->prefs().setInt("PrivacyPolicy", 1);
    // Each speed needs a fresh load: the first round ends with MainCanvas up, which would fail the
    // second round's early check.
    ASSERT_TRUE(engine->scenes().loadNow(scenes::kMainMenu));
    EXPECT_FALSE(visible("PrivacyPolicy"));
    EXPECT_TRUE(visible("loadingobj"));
    bar()->Speed = c.speed;
    runSeconds(c.revealAt - 0.1);
    EXPECT_FALSE(visible("MainCanvas"));
    runSeconds(0.2);
    EXPECT_TRUE(visible("MainCanvas"));
  }
}

TEST_F(StartUp, PlayShowsTwoSecondsAfterTheMenu) {
  engine->prefs().setInt("PrivacyPolicy", 1);
  open(scenes::kMainMenu);
  runSeconds(5.1);
  ASSERT_TRUE(visible("MainCanvas"));
  EXPECT_FALSE(visible("PlayLevel"));
  // Runs to 7.1 s in all, just past the 5 s bar plus the 2 s delay.
  runSeconds(2);
  EXPECT_TRUE(visible("PlayLevel"));
  ASSERT_TRUE(click("PlayLevel"));
  engine->frame(kDt);
  EXPECT_EQ(sceneName(), scenes::kPlayerSelection);
  EXPECT_EQ(engine->prefs().getInt("onboard"), 1);
}

}  // namespace
}  // namespace fe
