#pragma once
// The mode chooser. On start a stored "Quest" above 8 opens Free Mode for good
// ("FreeModeLock" = "unlocked"); the lock image stays over the Free Mode button
// unless that key holds "unlocked". Career Mode goes to the player selection screen,
// Free Mode straight to "Loading" with the stored "Quest". hideLocker lifts the lock
// for this visit only (after a rewarded video).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class Modes : public eng::Component {
 public:
  static constexpr const char* kUnlocked = "unlocked";
  static constexpr int kFreeModeAfterLevel = 8;

  eng::Ref<eng::GameObject> CnvFreeMode, lockImage;

  void start() override;

  void playCareerMode();
  void playFreeMode();
  void showCnvFreeMode();
  void hideCnvFreeMode();
  void watchVideo();
  void hideLocker();
};

}  // namespace game
