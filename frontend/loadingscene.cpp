#include "frontend/loadingscene.h"

#include "director/SceneRefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
// The background load holds here until it is allowed to replace the scene.
constexpr float kReady = 0.9f;
constexpr float kShowFullAbove = 0.8f;
}  // namespace

void loadingscene::start() { startSequence(load(), "load"); }

void loadingscene::showProgress(float progress) {
  if (!loadingBarFiller) return;
  loadingBarFiller->setFillAmount(progress);
  if (loadingBarFiller->fillAmount() > kShowFullAbove) loadingBarFiller->setFillAmount(1);
}

eng::Sequence loadingscene::load() {
  std::shared_ptr<eng::AsyncLoad> op = engine().scenes().loadAsync(levelName);
  if (!op) co_return;
  // Held at "ready" so the last frame of this screen can report it; then the swap.
  op->allowSceneActivation = false;
  while (op->progress < kReady && !op->isDone) {
    showProgress(op->progress);
    co_await eng::nextFrame();
  }
  showProgress(op->progress);
  log().write("Loading complete");
  SceneRefs::setShown(loadobj, false);
  op->allowSceneActivation = true;
}

}  // namespace game
