#pragma once
// Stages the main menu's buttons: on start the time-reward button shows, Play
// appears 2 s later, the social buttons, exit, rate and more show, and the reset
// button, the YouTube button and the reset dialog stay hidden.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
}

namespace game {

class ButtonAnimationMainMenu : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  ObjectRef Playbutton, RateUsButton, Exitbutton, Resetbutton, Twitterbutton, Morebutton, YoutubeButton,
      FacebookButton, ShareButton, reset, DailyRewardshow, timeRewardshow, beginnerhandpointanimation;
  eng::Ref<eng::AudioSource> sound_touch;

  void start() override;

  void ResetShow();
  void resetfunction();
  void noresetfunction();
  void showDailyReward();
};

}  // namespace game
