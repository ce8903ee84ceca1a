/*
 * Drives the main menu's buttons, its dialogs and the rewarded coin videos. The coin path runs
 * through preferences: update finds the watched flag, clears it and calls CoinSystem, which pays
 * and counts. The third video stores an end date, and StopWatchVideo compares it with the clock
 * each frame until endWait opens the videos again. As this state is stored and not held in fields,
 * a wait goes on after the scene is left.
 */
#include "frontend/mainmenu.h"

#include "director/PlayerSelection.h"
#include "director/PrefKeys.h"
#include "director/SavedNumbers.h"
#include "director/SceneNames.h"
#include "director/SceneRefs.h"
#include "director/ids.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/UrlHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/ButtonSound.h"
#include "frontend/FrontEndRun.h"
#include "services/GameAnalytics.h"
#include "services/VideoAdsManager.h"

namespace game {

namespace keys = prefkeys;
using R = SceneRefs;

namespace {
constexpr int kCoinReward = 100;
constexpr int kCoinVideosPerPeriod = 3;
}  // namespace

void mainmenu::start() {
  eng::Prefs& p = prefs();
  // Only a missing key is filled in, so a stored 0 survives later visits to the menu.
  if (!p.hasKey(keys::kTutorial)) p.setInt(keys::kTutorial, 1);
  if (!p.hasKey(keys::kSavedQuest)) p.setInt(keys::kSavedQuest, 0);

  R::setShown(PlayerchoicePanel, false);
  time().setTimeScale(1);
  if (audiom) {
    audiom->setVolume(1);
    defaultClip = audiom->clip();
  }
  engine().service<eng::Application>().setOrientation(eng::ScreenOrientation::LandscapeLeft);
  R::setShown(ExitCanvas, false);

  FrontEndRun& run = engine().service<FrontEndRun>();
  R::setShown(LockPanel, run.Unlock != 1);
  if (run.Playerselection == 1) {
    // Cleared before PlayLevel so that the request acts once; left at 1, it would send the player
    // away again on the next visit to the menu.
    run.Playerselection = 0;
    PlayLevel();
  }
  invoke("showHand", 0.1, [this] { R::setShown(beginnerhandpointanimation, true); });
}

void mainmenu::update() {
  R::setShown(beginnerhandpointanimation, true);
  // Until noexit clears isexit, the key cannot open the dialog again and repeat its event and its
  // ad call.
  if (engine().service<eng::Input>().getKey("escape") && !isexit) Exitscreen();
  if (prefs().getInt(keys::kWatchYes) == 1) {
    // Reset before paying, so one watched video pays once and not on every following frame.
    prefs().setInt(keys::kWatchYes, 0);
    CoinSystem();
  }
  // Comes after the payment, so the wait begun by the third video shows in the same frame.
  StopWatchVideo();
}

void mainmenu::PlayLevel() {
  sendEvent("Game Play");
  log().write("Analytics for Play Button Sent");
  playSound();
  prefs().setInt(keys::kOnboard, 1);
  R::setShown(timereward, false);
  if (auto* a = scene().findObjectOfType<GameAnalytics>()) a->PlayClick();
  engine().scenes().load(scenes::kPlayerSelection);
}

void mainmenu::Player1() {
  playSound();
  engine().service<PlayerSelection>().choice = 0;
  engine().scenes().load(scenes::kPlayerSelection);
}

void mainmenu::Player2() {
  playSound();
  engine().service<PlayerSelection>().choice = 1;
  engine().scenes().load(scenes::kPlayerSelection);
}

void mainmenu::CoinSystem() {
  eng::Prefs& p = prefs();
  // Counts 0, 1 and 2 still pay; at 3 the call leaves without adding coins.
  if (p.getInt(keys::kWatchV) > kCoinVideosPerPeriod - 1) return;
  const int coins = SavedNumbers::addCoins(p, kCoinReward);
  showScore(coins);
  const int watched = p.getInt(keys::kWatchV) + 1;
  p.setInt(keys::kWatchV, watched);
  R::setShown(coinstimer, false);
  log().write("free");
  // Only the payment that takes the count from 2 to 3 gets past here. It sets the end one day
  // ahead and stores it as text, which StopWatchVideo parses back.
  if (watched != kCoinVideosPerPeriod) return;
  p.setInt(keys::kWatchTime, 1);
  FrontEndRun& run = engine().service<FrontEndRun>();
  run.nexttade = engine().service<eng::Clock>().now().plusDays(1);
  const std::string text = eng::Clock::format(*run.nexttade);
  p.setString(keys::kFirstDate, text);
  log().write(text);
}

void mainmenu::StopWatchVideo() {
  eng::Prefs& p = prefs();
  const int watchtime = p.getInt(keys::kWatchTime);
  const int watched = p.getInt(keys::kWatchV);
  // Either sign is enough to go on: the wait flag or a full count.
  if (watchtime != 1 && watched != kCoinVideosPerPeriod) return;
  const std::string stored = p.getString(keys::kFirstDate);
  const eng::DateTime now = engine().service<eng::Clock>().now();
  const auto until = eng::Clock::parse(stored);
  // Without a readable end date the wait could not run out, so it is dropped and the videos open
  // again.
  if (!until) {
    log().write("mainmenu: \"Firstdate\" holds no readable date ('" + stored +
                "'); the coin videos are open again");
    endWait();
    return;
  }
  if (watchtime == 1) {
    R::setShown(coinstimer, true);
    setCoinButton(false);
    R::writeText(coinstimer.get(), formatTimeLeft(eng::DateTime::secondsBetween(now, *until)));
    log().write("Update yes 1");
  }
  // The end moment itself already counts as over. This stands after the countdown, so in the last
  // frame endWait hides the timer that was just shown.
  if (watched == kCoinVideosPerPeriod && *until <= now) {
    log().write("Update yes 2");
    endWait();
  }
}

// Count and flag are cleared together, since either one left set would keep StopWatchVideo busy
// with the wait.
void mainmenu::endWait() {
  eng::Prefs& p = prefs();
  p.setInt(keys::kWatchV, 0);
  p.setInt(keys::kWatchTime, 0);
  R::setShown(coinstimer, false);
  setCoinButton(true);
  p.setString(keys::kFirstDate, "");
}

// Parts are not padded and hours do not roll over into days: 3,725 seconds give "1:2:5" and a full
// day gives "24:0:0". A time already past reads as zero.
std::string mainmenu::formatTimeLeft(long long seconds) {
  if (seconds < 0) seconds = 0;
  return std::to_string(seconds / 3600) + ":" + std::to_string(seconds / 60 % 60) + ":" +
         std::to_string(seconds % 60);
}

void mainmenu::Exitscreen() {
  sendEvent("Game Exit");
  log().write("Analytics for Game Exit send");
  playSound();
  isexit = true;
  R::setShown(ExitCanvas, true);
  if (auto* ads = VideoAdsManager::Instance(engine())) ads->ShowVideoAd();
  if (auto* a = scene().findObjectOfType<GameAnalytics>()) a->GameExit();
}

void mainmenu::Exit() {
  sendEvent("Game Exit");
  playSound();
  engine().service<eng::Application>().quit();
}

void mainmenu::noexit() {
  playSound();
  isexit = false;
  R::setShown(ExitCanvas, false);
}

void mainmenu::resetfunction() { R::setShown(Resetcanvas, true); }

void mainmenu::noreset() { R::setShown(Resetcanvas, false); }

// Puts quest, ownership, coins and panel settings back to their starting values. The coin video
// keys are not among them, so a running wait continues after a reset.
void mainmenu::Reset() {
  log().write("checking game reset");
  playSound();
  R::setShown(Resetcanvas, false);
  engine().service<FrontEndRun>().Unlock = 0;
  eng::Prefs& p = prefs();
  p.setInt(keys::kSavedQuest, 0);
  p.setInt(keys::kTutorial, 1);
  p.deleteKey(keys::kFreeModeLock);
  for (int n = 1; n <= 4; ++n) p.setInt(keys::carKey(n), 0);
  p.setInt(keys::kTotalScore, 0);
  p.setInt(keys::kMainMenuPref, 0);
  p.setInt(keys::kLoadSecondPanel, 0);
  p.setInt(keys::kLevelSelectPref, 0);
  // With 0 here, PrivacyPolicy::awake no longer skips the notice, and it has to be accepted again.
  p.setInt(keys::kPrivacyPolicy, 0);
  showScore(0);
}

void mainmenu::Rateus() {
  playSound();
  R::setShown(RateusCanvas, true);
}

void mainmenu::HideRateus() {
  playSound();
  R::setShown(RateusCanvas, false);
}

void mainmenu::more() {
  playSound();
  engine().service<eng::UrlHandler>().openUrl(ids::MORE_APPS_URL);
}

void mainmenu::AddPembrick() {
  playSound();
  engine().service<eng::UrlHandler>().openUrl(ids::PEMBRICK_URL);
}

void mainmenu::DailyRewardShow() {
  playSound();
  R::setShown(dailyreward, true);
  // The panel's first child is switched separately from the panel, and closing turns both off. The
  // test for children comes first because indexing an empty list would be invalid.
  if (dailyreward && !dailyreward->children().empty()) dailyreward->children()[0]->setActive(true);
}

void mainmenu::closeDailyRewardShow() {
  playSound();
  if (dailyreward && !dailyreward->children().empty()) dailyreward->children()[0]->setActive(false);
  R::setShown(dailyreward, false);
}

void mainmenu::twitter() { playSound(); }

void mainmenu::playSound() { ButtonSound::play(sound_touch); }

void mainmenu::showScore(int coins) {
  if (ScoreTxt) ScoreTxt->text = std::to_string(coins);
}

void mainmenu::setCoinButton(bool clickable) {
  if (CoinButton) CoinButton->interactable = clickable;
}

void mainmenu::sendEvent(const char* name) { engine().service<eng::Analytics>().logEvent(name); }

}  // namespace game
