/*
 * Both ways through, a stored acceptance found in awake and a fresh one from AcceptPolicy, end in
 * showLoading, which shows the loading objects before it deactivates this component's own object.
 */
#include "frontend/PrivacyPolicy.h"

#include "director/PrefKeys.h"
#include "director/SceneRefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/platform/Application.h"

namespace game {

void PrivacyPolicy::awake() {
  if (prefs().getInt(prefkeys::kPrivacyPolicy) == 1) showLoading();
}

void PrivacyPolicy::AcceptPolicy() {
  prefs().setInt(prefkeys::kPrivacyPolicy, 1);
  showLoading();
}

void PrivacyPolicy::Exit() { engine().service<eng::Application>().quit(); }

void PrivacyPolicy::showLoading() {
  SceneRefs::setShown(loadingobj, true);
  SceneRefs::setShown(LoadingCanvas, true);
  gameObject().setActive(false);
}

}  // namespace game
