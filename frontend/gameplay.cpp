/*
 * Runs the pupil selection screen. Flipping moves the local index p and the shared count together:
 * p picks the model and the camera point, while the count decides bars, price, lock and purchases,
 * so the two must stay equal. Ownership is held twice, in preferences and in the fields that
 * owned() reads, and an unlock writes both. start must come first, as it zeroes the count and
 * loads coins and ownership.
 */
#include "frontend/gameplay.h"

#include <algorithm>

#include "cutscenes/VideoLaunchRecord.h"
#include "director/PlayerSelection.h"
#include "director/PrefKeys.h"
#include "director/SavedNumbers.h"
#include "director/SceneNames.h"
#include "director/SceneRefs.h"
#include "director/UiStrings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/ButtonSound.h"
#include "frontend/FrontEndRun.h"
#include "services/InterstitialNetwork.h"

namespace game {

namespace keys = prefkeys;
using R = SceneRefs;

const std::array<gameplay::Pupil, 4>& gameplay::pupils() {
  // The price text and the number charged are separate entries, so a new price has to be changed
  // in both. The last row's zero bars are not displayed, because setBars skips index 3.
  static const std::array<Pupil, 4> table{{
      {{0.6f, 0.6f, 0.5f, 0.5f}, "", 0, ""},
      {{0.7f, 0.8f, 0.8f, 0.7f}, "1,500", 1500, "pupils.unlockHint1"},
      {{1, 1, 1, 1}, "3,000", 3000, "pupils.unlockHint2"},
      {{0, 0, 0, 0}, "4,000", 4000, "pupils.unlockHint3"},
  }};
  return table;
}

int& gameplay::count() const { return engine().service<PlayerSelection>().count; }

void gameplay::start() {
  // Emptied first, so a scene without a network leaves no reference behind.
  fbads = eng::Ref<InterstitialNetwork>();
  if (auto* net = scene().findObjectOfType<InterstitialNetwork>()) {
    fbads = net->ref<InterstitialNetwork>();
    net->LoadInterstitial();
  }
  log().write("Second page check");
  engine().service<FrontEndRun>().firstLaunch = false;
  engine().service<VideoLaunchRecord>().firstLaunch = false;

  // Measured once, from the camera's starting place to the second point; the same length scales
  // the movement to whichever point is the target. If either object is absent it is 0, which
  // update handles.
  journeyLength = cam && pos2 ? eng::distance(cam->transform().position(), pos2->transform().position()) : 0;
  startTime = time().time();
  time().setTimeScale(1);
  // The count lives in an engine service and outlasts this scene, so a pupil chosen on an earlier
  // visit would otherwise disagree with p, which begins at 0.
  count() = 0;

  if (music) music->setVolume(1);
  R::setShown(buycar, false);
  R::setShown(notEnoughscr, false);
  R::setShown(notavail, false);

  scorecount = SavedNumbers::coins(prefs());
  purchasedcar1 = prefs().getInt(keys::carKey(1));
  purchasedcar2 = prefs().getInt(keys::carKey(2));
  purchasedcar3 = prefs().getInt(keys::carKey(3));
  showCoins();

  for (const ObjectRef& b : bikes) R::setShown(b, false);
  if (!bikes.empty()) R::setShown(bikes[0], true);
  R::setShown(buy, false);
  R::setShown(Lock, false);
  R::setShown(prices, false);
  setBars(0);
}

void gameplay::update() {
  if (engine().service<eng::Input>().getKey("escape")) engine().scenes().load(scenes::kMainMenu);
  eng::GameObject* target = viewPoint();
  if (!cam || !target) return;
  // Elapsed time times speed, over the measured length: at speed 0.1 and length 2, five seconds
  // give 0.25. A zero length gives 1, which puts the camera on the target and avoids a division by
  // zero. As the lerp starts from the current position, each frame covers that share of the
  // distance left.
  float fraction = journeyLength > 0 ? float(time().time() - startTime) * speed / journeyLength : 1.0f;
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  cam->transform().setPosition(
      eng::lerp(cam->transform().position(), target->transform().position(), fraction));
}

eng::GameObject* gameplay::viewPoint() const {
  const ObjectRef* points[4] = {&pos1, &pos2, &pos3, &pos4};
  // An index outside 0 to 3 gives null, and update then leaves the camera where it is.
  return p >= 0 && p < 4 ? points[p]->get() : nullptr;
}

bool gameplay::owned(int pupil) const {
  switch (pupil) {
    case 0: return true;
    case 1: return purchasedcar1 == 1;
    case 2: return purchasedcar2 == 1;
    case 3: return purchasedcar3 == 1;
    default: return false;
  }
}

void gameplay::setOwned(int pupil) {
  if (pupil == 1) purchasedcar1 = 1;
  if (pupil == 2) purchasedcar2 = 1;
  if (pupil == 3) purchasedcar3 = 1;
  if (pupil == 4) purchasedcar4 = 1;
}

void gameplay::setBars(int pupil) {
  // The last pupil shows the bars of the one shown before it.
  if (pupil < 0 || pupil > 2) return;
  const auto& bars = pupils()[size_t(pupil)].bars;
  const eng::Ref<eng::Image>* fillers[4] = {&HealthFiller, &SpeedFiller, &AttackFiller, &DefenceFiller};
  for (size_t i = 0; i < 4; ++i)
    if (*fillers[i]) (*fillers[i])->setFillAmount(bars[i]);
}

void gameplay::showPupil(int pupil) {
  setBars(pupil);
  const bool open = owned(pupil);
  R::setShown(prices, !open);
  R::setShown(buy, !open);
  R::setShown(Lock, !open);
  R::setShown(play, open);
  // Only a locked pupil rewrites the price and hint; for an owned one the earlier texts stay in
  // place.
  if (open || pupil < 0 || pupil > 3) return;
  if (carprice) carprice->text = pupils()[size_t(pupil)].price;
  const std::string hint = pupils()[size_t(pupil)].hint;
  if (PlayerLevel) PlayerLevel->text = hint.empty() ? "" : uiText(engine(), hint);
}

void gameplay::nextteam() {
  playSound();
  // The end is fixed at 3, the last table row, with no wrapping round. Returning before the count
  // changes keeps it level with p.
  if (p == 3) return;
  // The old index is kept so that its model can be hidden once the new one is shown.
  q = p;
  ++p;
  ++count();
  log().write("Count : " + std::to_string(count()));
  showPupil(count());
  if (R::at(bikes, p)) bikes[size_t(p)]->setActive(true);
  if (R::at(bikes, q)) bikes[size_t(q)]->setActive(false);
}

void gameplay::backteam() {
  playSound();
  if (p == 0) return;
  q = p;
  --p;
  --count();
  showPupil(count());
  if (R::at(bikes, p)) bikes[size_t(p)]->setActive(true);
  if (R::at(bikes, q)) bikes[size_t(q)]->setActive(false);
}

void gameplay::bikeselect() {
  playSound();
  const int n = count();
  if (n == 0) {
    R::setShown(buy, false);
    R::setShown(play, true);
    return;
  }
  if (n < 0 || n > 3) return;
  // This only opens a dialog; the coins are taken later, in BUYCAR. An exact amount is enough:
  // 1,500 coins open the purchase of pupil 1.
  if (scorecount >= pupils()[size_t(n)].coinsNeeded)
    R::setShown(buycar, true);
  else
    R::setShown(notEnoughscr, true);
  R::setShown(maincanvas, false);
}

// Relies on bikeselect having compared the coins with the price before it opened the dialog.
void gameplay::BUYCAR() {
  playSound();
  scorecount = SavedNumbers::coins(prefs());
  purchasedcar1 = prefs().getInt(keys::carKey(1));
  R::setShown(buycar, false);
  const int n = count();
  if (n >= 1 && n <= 3) {
    prefs().setInt(keys::carKey(n), 1);
    setOwned(n);
    // The price goes in as a negative amount and the new total comes back: with 2,000 coins, pupil
    // 1 leaves 500.
    scorecount = SavedNumbers::addCoins(prefs(), -pupils()[size_t(n)].coinsNeeded);
    showCoins();
    R::setShown(buy, false);
    R::setShown(Lock, false);
    R::setShown(prices, false);
    R::setShown(play, true);
  }
  R::setShown(maincanvas, true);
}

void gameplay::DNTBUYCAR() {
  playSound();
  R::setShown(buycar, false);
  R::setShown(maincanvas, true);
}

void gameplay::OK() {
  playSound();
  R::setShown(buycar, false);
  R::setShown(notEnoughscr, false);
  R::setShown(maincanvas, true);
}

void gameplay::OKfalsi() {
  R::setShown(notavail, false);
  R::setShown(maincanvas, true);
}

void gameplay::buyflycar() {
  R::setShown(notEnoughscr, true);
  R::setShown(maincanvas, false);
}

void gameplay::watchVideo() { playSound(); }

// Unlocks the shown pupil as BUYCAR does, but charges no coins.
void gameplay::ifVideoWatched() {
  scorecount = SavedNumbers::coins(prefs());
  purchasedcar1 = prefs().getInt(keys::carKey(1));
  R::setShown(buycar, false);
  const int n = count();
  if (n >= 1 && n <= keys::kCarCount) {
    prefs().setInt(keys::carKey(n), 1);
    // owned() reads the field and not the preference, so without this the pupil would stay locked
    // until the next start.
    setOwned(n);
    showCoins();
    R::setShown(buy, false);
    R::setShown(Lock, false);
    R::setShown(play, true);
  }
  R::setShown(notEnoughscr, false);
  R::setShown(maincanvas, true);
}

void gameplay::ifVideoNotWatched() {
  const int n = count();
  // Only a pupil that is not owned goes back to locked; one bought keeps its key.
  if (n >= 1 && n <= 4 && !owned(n) && prefs().getInt(keys::carKey(n)) != 1)
    prefs().setInt(keys::carKey(n), 0);
  showPupil(n);
  R::setShown(notEnoughscr, false);
  R::setShown(maincanvas, true);
}

void gameplay::playlevel() {
  // Stored before the sequence begins, so the value is in place when the delayed scene load
  // happens.
  prefs().setInt(keys::kLoadSecondPanel, 1);
  playSound();
  startSequence(loadLevelSelection(), "playlevel");
}

eng::Sequence gameplay::loadLevelSelection() {
  co_await eng::wait(0.5);
  engine().scenes().load(scenes::kLevelSelection);
  time().setTimeScale(1);
}

void gameplay::showCoins() {
  if (score) score->text = std::to_string(scorecount);
}

void gameplay::playSound() { ButtonSound::play(sound_touch, 0.7f); }

}  // namespace game
