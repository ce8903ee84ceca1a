/*
 * Keeps one preference key per class, 1 meaning open, and lets Level() redraw the coins and locks
 * from the store after the keys change. Unlocking takes two steps: CheckPanel() puts the class
 * number in the run's checkvalue and opens an offer, then UnlockScore() or ifVideoWatched() reads
 * that number back. CheckPanel() must therefore come first. PlayLevel() uses a separate field,
 * levelno, so the two numbers do not disturb each other.
 */
#include "frontend/ClassSelection.h"

#include "director/PrefKeys.h"
#include "director/SavedNumbers.h"
#include "director/SceneNames.h"
#include "director/SceneRefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "frontend/FrontEndRun.h"

namespace game {

namespace keys = prefkeys;
using R = SceneRefs;

void ClassSelection::awake() { engine().service<FrontEndRun>().instance = ref<ClassSelection>(); }

void ClassSelection::onDestroy() {
  auto& slot = engine().service<FrontEndRun>().instance;
  // Clears the slot only while it still holds this object, so an instance registered later by
  // another awake() is not wiped out.
  if (slot.get() == this) slot.reset();
}

void ClassSelection::start() {
  R::setShown(CanvasWatchvideo, false);
  R::setShown(CanvasUnlock, false);
  Score = SavedNumbers::coins(prefs());
  showScore();
  eng::Prefs& p = prefs();
  for (int n = 1; n <= kClasses; ++n)
    if (!p.hasKey(keys::classKey(n))) p.setInt(keys::classKey(n), n == 1 ? 1 : 0);
  Level();
  AllUnlock();
}

void ClassSelection::update() {
  if (engine().service<eng::Input>().getKey("escape")) engine().scenes().load(scenes::kMainMenu);
}

void ClassSelection::AllUnlock() {
  for (int n = 1; n <= kClasses; ++n) prefs().setInt(keys::classKey(n), 1);
  Level();
}

void ClassSelection::Level() {
  Score = SavedNumbers::coins(prefs());
  showScore();
  for (int n = 1; n <= kClasses; ++n) {
    // Stops at the end of LockButton, so a scene with fewer lock objects than classes is handled.
    if (size_t(n - 1) >= LockButton.size()) break;
    R::setShown(LockButton[size_t(n - 1)], prefs().getInt(keys::classKey(n)) != 1);
  }
}

void ClassSelection::CheckPanel(int LevelNo) {
  engine().service<FrontEndRun>().checkvalue = LevelNo;
  log().write(std::to_string(LevelNo));
  log().write(std::to_string(Score));
  // The comparison is strict: class 3 stands for 300, so 300 coins lead to the video offer and 301
  // to the coin offer.
  if (LevelNo * kPricePerClass < Score)
    R::setShown(CanvasUnlock, true);
  else
    R::setShown(CanvasWatchvideo, true);
}

void ClassSelection::UnlockScore() {
  const int n = engine().service<FrontEndRun>().checkvalue;
  log().write(std::to_string(Score));
  // For class 3 with 450 coins this leaves 450 - 300 = 150. The floor of 0 keeps the balance from
  // going negative.
  Score = std::max(0, SavedNumbers::addSaturated(Score, -n * kPricePerClass));
  showScore();
  // The new balance must be stored before Unlock(), because Level() reloads Score from the
  // preferences and would otherwise bring the old amount back.
  SavedNumbers::setCoins(prefs(), Score);
  R::setShown(CanvasUnlock, false);
  Unlock(n);
}

void ClassSelection::Unlock(int levelno) {
  // The range check covers checkvalue's initial 0, for which no key is written and only the
  // display is refreshed.
  if (levelno >= 1 && levelno <= kClasses) prefs().setInt(keys::classKey(levelno), 1);
  Level();
}

void ClassSelection::Reset() {
  for (int n = 1; n <= kClasses; ++n) prefs().setInt(keys::classKey(n), n == 1 ? 1 : 0);
  Level();
}

void ClassSelection::No() {
  R::setShown(CanvasWatchvideo, false);
  R::setShown(CanvasUnlock, false);
}

void ClassSelection::watchVideo() { log().write(std::to_string(engine().service<FrontEndRun>().checkvalue)); }

void ClassSelection::ifVideoWatched() {
  Unlock(engine().service<FrontEndRun>().checkvalue);
  R::setShown(CanvasWatchvideo, false);
}

void ClassSelection::ifVideoNotWatched() { engine().scenes().load(scenes::kClassSelection); }

void ClassSelection::PlayLevel(int levelNo) {
  engine().service<FrontEndRun>().levelno = levelNo;
  log().write(std::to_string(levelNo));
  engine().scenes().load(scenes::kLoading);
}

void ClassSelection::showScore() {
  if (ShowScore) ShowScore->text = std::to_string(Score);
}

}  // namespace game
