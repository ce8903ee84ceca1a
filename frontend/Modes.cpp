/*
 * Records the chosen mode in the preferences and then loads the next scene, so the choice is
 * stored before the load is requested. The Free Mode lock is decided once, in start(), from the
 * stored progress and the lock key. The remaining methods switch the panel and lock image or pass
 * on a video request.
 */
#include "frontend/Modes.h"

#include "director/PrefKeys.h"
#include "director/SceneNames.h"
#include "director/SceneRefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "services/watchvideo.h"

namespace game {

namespace keys = prefkeys;
using R = SceneRefs;

void Modes::start() {
  eng::Prefs& p = prefs();
  // Quest 9 is the first value that unlocks. Writing the key before it is read below lifts the
  // lock on this same visit.
  if (p.getInt(keys::kQuest) > kFreeModeAfterLevel) p.setString(keys::kFreeModeLock, kUnlocked);
  const bool open = p.hasKey(keys::kFreeModeLock) && p.getString(keys::kFreeModeLock) == kUnlocked;
  R::setShown(lockImage, !open);
}

void Modes::playCareerMode() {
  prefs().setString(keys::kScene, "CutScene");
  prefs().setInt(keys::kFreeMode, 0);
  log().write("Career Mode");
  engine().scenes().load(scenes::kPlayerSelection);
}

void Modes::playFreeMode() {
  prefs().setString(keys::kScene, "CutScene");
  prefs().setInt(keys::kFreeMode, 1);
  log().write("Free Mode");
  engine().scenes().load(scenes::kLoading);
}

void Modes::showCnvFreeMode() { R::setShown(CnvFreeMode, true); }

void Modes::hideCnvFreeMode() { R::setShown(CnvFreeMode, false); }

void Modes::watchVideo() {
  if (auto* skip = scene().findObjectOfType<watchvideo>()) skip->watchVideo();
}

void Modes::hideLocker() {
  // Only visibility changes and no key is written, so the next start() decides the lock afresh.
  R::setShown(CnvFreeMode, false);
  R::setShown(lockImage, false);
}

}  // namespace game
