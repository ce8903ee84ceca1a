#pragma once
// The privacy notice on the main menu's first visit. When its object first exists
// and "PrivacyPolicy" is 1, it shows the loading screen (`loadingobj`,
// `LoadingCanvas`) and hides itself at once. Otherwise it waits: AcceptPolicy stores
// the acceptance and does the same; Exit (decline) quits without writing anything.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class PrivacyPolicy : public eng::Component {
 public:
  eng::Ref<eng::GameObject> loadingobj, LoadingCanvas;

  void awake() override;

  void AcceptPolicy();
  void Exit();

 private:
  void showLoading();
};

}  // namespace game
