/*
 * Shows and hides the menu's buttons and dialogs through SceneRefs::setShown. start() sets the
 * opening state and queues Play for later, and the other methods are short handlers that switch a
 * few objects each. Nothing is remembered here beyond the visibility of the objects themselves.
 */
#include "frontend/ButtonAnimationMainMenu.h"

#include "director/SceneRefs.h"
#include "engine/core/Time.h"
#include "frontend/ButtonSound.h"

namespace game {

using R = SceneRefs;

void ButtonAnimationMainMenu::start() {
  R::setShown(timeRewardshow, true);
  time().setTimeScale(1);
  // Play is not hidden here, so the delay can be seen only if the scene begins with it off.
  invoke("showPlay", 2, [this] { R::setShown(Playbutton, true); });
  R::setShown(Resetbutton, false);
  for (const ObjectRef& b :
       {Twitterbutton, ShareButton, FacebookButton, Exitbutton, RateUsButton, Morebutton})
    R::setShown(b, true);
  R::setShown(YoutubeButton, false);
  R::setShown(reset, false);
}

void ButtonAnimationMainMenu::ResetShow() {
  R::setShown(Resetbutton, false);
  R::setShown(Twitterbutton, true);
  R::setShown(ShareButton, true);
  R::setShown(FacebookButton, true);
  R::setShown(YoutubeButton, false);
}

void ButtonAnimationMainMenu::resetfunction() {
  ButtonSound::play(sound_touch, 0.7f);
  R::setShown(reset, true);
}

void ButtonAnimationMainMenu::noresetfunction() {
  ButtonSound::play(sound_touch, 0.7f);
  R::setShown(reset, false);
}

void ButtonAnimationMainMenu::showDailyReward() { R::setShown(DailyRewardshow, true); }

}  // namespace game
