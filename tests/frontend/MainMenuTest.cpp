// [frontend] The main menu's free coins paid by rewarded videos, the one-day wait
// after the third, the reset dialog, and the exit dialog on the Back key.
#include "FrontEndFixture.h"

#include <nlohmann/json.hpp>

#include "director/SceneNames.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/input/Input.h"
#include "engine/platform/Advertising.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "frontend/mainmenu.h"

namespace fe {
namespace {

// Every test starts on the main menu after its opening animation and drives it through button
// clicks, key events and a clock that moves only when a test advances it. A coin video runs from
// the button through the ads service to a payment in TotalScore, and watchv counts the payments of
// the current period. The third payment sets watchtime and stores the end of the wait in
// Firstdate; from then on the menu compares that date with the clock each frame. Since all of this
// lives in the prefs, the wait can be followed across a restart.
class MainMenu : public FrontEndTest {
 protected:
  void SetUp() override { enterMenu(); }
  // The privacy answer is stored before the scene opens. Tests call this again after restart() to
  // get back to the same point.
  void enterMenu() {
    engine->prefs().setInt("PrivacyPolicy", 1);
    open(scenes::kMainMenu);
    runSeconds(7.2);  // bar and Play shown
  }
  // One rewarded coin video watched to the end through the coin button.
  void watchCoinVideo() {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(click("ShowRewardedVideoAd"));
    runSeconds(1.2);
  }
  eng::Prefs& prefs() { return engine->prefs(); }
  bool coinButtonClickable() { return button("ShowRewardedVideoAd")->interactable; }
};

TEST_F(MainMenu, ThreeCoinVideosPayThreeHundredThenTheButtonWaitsADay) {
  watchCoinVideo();
  EXPECT_EQ(prefs().getInt("TotalScore"), 100);
  EXPECT_EQ(text("ScoreTxt"), "100");
  EXPECT_EQ(prefs().getInt("WatchYes"), 0) << "paid once, then cleared";
  watchCoinVideo();
  // Two payments do not start the wait; the button closes with the third.
  EXPECT_TRUE(coinButtonClickable());
  watchCoinVideo();
  EXPECT_EQ(prefs().getInt("TotalScore"), 300);
  EXPECT_EQ(prefs().getInt("watchv"), 3);
  EXPECT_EQ(prefs().getInt("watchtime"), 1);
  // Firstdate holds the moment the wait ends, not the moment it began: the pinned Monday plus one
  // day.
  EXPECT_EQ(prefs().getString("Firstdate"), eng::Clock::format(kMonday.plusDays(1)));
  EXPECT_FALSE(coinButtonClickable());
  EXPECT_TRUE(visible("coinstimer"));
  EXPECT_EQ(text("coinstimer"), "24:0:0");
}

// Calls the payment directly, past the disabled button, to show that the limit of three is kept by
// CoinSystem itself and not just by the button.
TEST_F(MainMenu, AFourthPaymentInTheSamePeriodPaysNothing) {
  for (int i = 0; i < 3; ++i) watchCoinVideo();
  auto* menu = object("MainMenuManager")->getComponent<game::mainmenu>();
  menu->CoinSystem();
  EXPECT_EQ(prefs().getInt("TotalScore"), 300);
  EXPECT_EQ(prefs().getInt("watchv"), 3);
}

// A video without a finished outcome also leaves watchv alone, so it does not use up one of the
// three paid ones.
TEST_F(MainMenu, AFailedOrSkippedVideoPaysNothing) {
  auto& ads = engine->service<eng::Advertising>();
  for (eng::AdOutcome o : {eng::AdOutcome::Failed, eng::AdOutcome::Skipped}) {
    ads.scriptOutcome(o);
    watchCoinVideo();
  }
  EXPECT_EQ(prefs().getInt("TotalScore"), 0);
  EXPECT_EQ(prefs().getInt("watchv"), 0);
}

TEST_F(MainMenu, TheWaitShowsTimeLeftWithoutLeadingZerosAndSurvivesARestart) {
  for (int i = 0; i < 3; ++i) watchCoinVideo();
  auto& clock = engine->service<eng::Clock>();
  // Leaves 23 h 5 min 9 s, or 83109 seconds, of the 86400: the clock moves on by 3291.
  clock.advance(86400 - (23 * 3600 + 5 * 60 + 9));
  engine->frame(kDt);
  EXPECT_EQ(text("coinstimer"), "23:5:9");

  restart();
  enterMenu();
  EXPECT_FALSE(coinButtonClickable());
  EXPECT_TRUE(visible("coinstimer"));
  EXPECT_EQ(text("coinstimer"), "23:5:9") << "the pinned clock did not move over the restart";

  // One second less than the time left, so the display reads 0:0:1 and the button must still be
  // closed; the next second opens it.
  engine->service<eng::Clock>().advance(23 * 3600 + 5 * 60 + 8);
  engine->frame(kDt);
  EXPECT_EQ(text("coinstimer"), "0:0:1");
  EXPECT_FALSE(coinButtonClickable());
  engine->service<eng::Clock>().advance(1);
  engine->frame(kDt);
  EXPECT_TRUE(coinButtonClickable());
  EXPECT_FALSE(visible("coinstimer"));
  EXPECT_EQ(prefs().getInt("watchv"), 0);
  EXPECT_EQ(prefs().getInt("watchtime"), 0);
  EXPECT_EQ(prefs().getString("Firstdate"), "");
  // The cleared counter starts a new period, so this fourth video pays again and brings 300 to
  // 400.
  watchCoinVideo();
  EXPECT_EQ(prefs().getInt("TotalScore"), 400);
}

// With no date to count towards, the wait could never run out, so the menu ends it, clears the
// counter and logs the reason once.
TEST_F(MainMenu, AnUnreadableWaitDateOpensTheButtonInsteadOfLockingItForGood) {
  prefs().setInt("watchv", 3);
  prefs().setInt("watchtime", 1);
  prefs().setString("Firstdate", "tomorrow-ish");
  engine->frame(kDt);
  EXPECT_TRUE(coinButtonClickable());
  EXPECT_EQ(prefs().getInt("watchv"), 0);
  EXPECT_EQ(engine->log().count("holds no readable date"), 1u);
}

// A full day stays 24 hours instead of turning over to 0, and a time already past is held at zero:
// -5 gives 0:0:0.
TEST_F(MainMenu, FormatsTimeLeftWithoutLeadingZeros) {
  struct Case {
    long long seconds;
    const char* shown;
  } cases[] = {{86400, "24:0:0"}, {83109, "23:5:9"}, {59, "0:0:59"}, {3600, "1:0:0"}, {-5, "0:0:0"}};
  for (const Case& c : cases) EXPECT_EQ(game::mainmenu::formatTimeLeft(c.seconds), c.shown) << c.seconds;
}

TEST_F(MainMenu, ResetZeroesTheListedKeysAndKeepsProgressHintsAndTheWait) {
  eng::Prefs& p = prefs();
  p.setInt("Quest", 12);
  p.setInt("school", 5);
  p.setInt("sport", 2);
  p.setInt("archer", 1);
  p.setInt("SavedQuest", 5);
  p.setInt("TotalScore", 900);
  p.setString("FreeModeLock", "unlocked");
  for (int n = 1; n <= 4; ++n) p.setInt("car" + std::to_string(n), 1);
  p.setInt("GeranelKnowledge", 3);
  p.setInt("Math", 2);
  p.setInt("LevelTutorial", 1);
  p.setInt("question", 1);
  p.setInt("Tutorial", 0);
  p.setInt("watchv", 3);
  p.setInt("watchtime", 1);
  p.setString("Firstdate", eng::Clock::format(kMonday.plusDays(1)));
  p.setInt("Class5", 1);
  // A snapshot of the whole store, so the comparison below also catches a key the reset changes
  // without being listed.
  nlohmann::json before = p.toJson();

  ASSERT_TRUE(click("resetfunction"));
  EXPECT_TRUE(visible("Resetcanvas"));
  ASSERT_TRUE(click("Reset"));
  EXPECT_FALSE(visible("Resetcanvas"));
  EXPECT_TRUE(engine->log().contains("checking game reset"));

  // Assigning 0 adds a key that was absent, so the reset has to write each of these even if it was
  // never set.
  nlohmann::json expected = before;
  for (const char* k : {"SavedQuest", "TotalScore", "car1", "car2", "car3", "car4", "MainMenuPref",
                        "Loadsecondpanel", "LevelSelectPref", "PrivacyPolicy"})
    expected[k] = 0;
  // Two keys break the pattern: Tutorial goes to 1 rather than 0, and FreeModeLock is removed, not
  // zeroed.
  expected["Tutorial"] = 1;
  expected.erase("FreeModeLock");
  nlohmann::json after = p.toJson();
  after.erase("onboard");
  EXPECT_EQ(after, expected);
  EXPECT_EQ(text("ScoreTxt"), "0");
}

TEST_F(MainMenu, BackOpensTheExitDialogOnceAndAsksForAFullScreenVideo) {
  auto& input = engine->service<eng::Input>();
  auto& ads = engine->service<eng::Advertising>();
  // Counted beforehand, so adverts asked for while the menu came up do not matter; Back must add
  // exactly one.
  const size_t shows = ads.shows().size();
  // The key goes down and is not released until later, so the half second below covers many frames
  // of a held key.
  input.keyEvent("escape", true);
  runSeconds(0.5);
  EXPECT_TRUE(visible("ExitCanvas"));
  EXPECT_EQ(engine->log().count("Analytics for Game Exit send"), 1u) << "held Back opens it once";
  EXPECT_EQ(ads.shows().size(), shows + 1);
  input.keyEvent("escape", false);
  engine->frame(kDt);
  ASSERT_TRUE(click("noexit"));
  EXPECT_FALSE(visible("ExitCanvas"));
}

}  // namespace
}  // namespace fe
