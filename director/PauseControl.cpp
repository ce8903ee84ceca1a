/*
 * Switches a level between paused and running by changing the director's flags, the time scale,
 * the HUD and the banner together. The Back key goes through the same pause and resume as direct
 * callers, so a step added to one usually needs its counterpart in the other.
 */
#include "director/PauseControl.h"

#include "director/CutsceneCalls.h"
#include "director/HudPanels.h"
#include "director/Monetisation.h"
#include "director/QuestManager.h"
#include "director/SceneRefs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace game {

using R = SceneRefs;

void PauseControl::handleBackKey() {
  if (!qm_.pausechecking || !qm_.engine().service<eng::Input>().getKeyDown("escape")) return;
  if (qm_.pause || qm_.counter > 1) {
    resume();
    qm_.pause = false;
  } else {
    qm_.pause = true;
    pause();
  }
}

void PauseControl::pause() {
  const int variant = qm_.levelno;
  if (variant == 2 || variant == 4 || variant == 6 || variant == 8) {
    // Makes handleBackKey listen, so Back can close the window even if checking was off before.
    qm_.pausechecking = true;
    if (eng::GameObject* point = CutsceneCalls::marker(qm_, "WhiteBoardPoint")) point->setActive(false);
  }
  money_.requestBanner();
  qm_.setTimeScale(0);
  hud_.playButtonSound();
  qm_.showWindow = qm_.pause = true;
  R::setShown(qm_.pauseWindow, true);
  hud_.controlsOff();
  hud_.tips();
}

void PauseControl::resume() {
  money_.hideBanner();
  R::setTag(qm_.Table, "Table");
  qm_.setTimeScale(1);
  qm_.showWindow = qm_.pause = false;
  hud_.controlsOn();
  R::setShown(qm_.pauseWindow, false);
}

}  // namespace game
