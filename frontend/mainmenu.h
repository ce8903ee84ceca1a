#pragma once
// The main menu. On start it creates "Tutorial" (1) and "SavedQuest" (0) when
// absent, resets the screen (time scale 1, music, landscape, dialogs shut), shows
// LockPanel unless the run's Unlock is 1, goes straight on to Play when the run's
// Playerselection is 1, and shows the pointing hand 0.1 s later.
//
// Every frame: the Back key opens the exit dialog once; a finished coin video
// ("WatchYes" = 1) is paid through CoinSystem; StopWatchVideo runs the coin waiting
// time. Coins: three payments of 100, then the coin button waits one day from the
// third, shown as hours:minutes:seconds without leading zeros. The wait is stored
// ("watchv", "watchtime", "Firstdate"), so it survives restarts; an unreadable
// "Firstdate" ends the wait rather than locking the button for good.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
class Button;
class Text;
}  // namespace eng

namespace game {

class mainmenu : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;

  eng::Ref<eng::Text> ScoreTxt;
  eng::Ref<eng::Button> CoinButton;
  ObjectRef coinstimer;
  ObjectRef dailyreward, ExitCanvas, Resetcanvas, RateusCanvas, PlayerchoicePanel, LockPanel,
      beginnerhandpointanimation, timereward;
  eng::Ref<eng::AudioSource> sound_touch;
  bool isexit = false;
  eng::Ref<eng::AudioSource> audiom;
  std::string defaultClip;

  void start() override;
  void update() override;

  // Buttons.
  void PlayLevel();
  void Player1();
  void Player2();
  void Exitscreen();
  void Exit();
  void noexit();
  void resetfunction();
  void Reset();
  void noreset();
  void Rateus();
  void HideRateus();
  void more();
  void DailyRewardShow();
  void closeDailyRewardShow();
  void twitter();
  void AddPembrick();

  void CoinSystem();
  void StopWatchVideo();

  // The time left as "H:M:S", each part without leading zeros.
  static std::string formatTimeLeft(long long seconds);

 private:
  void playSound();
  void showScore(int coins);
  void setCoinButton(bool clickable);
  void endWait();
  void sendEvent(const char* name);
};

}  // namespace game
