/*
 * On start, takes one of three courses: no video, the video once, or straight to the main canvas.
 * The choice rests on ifVideo and on a first-launch flag held in an engine service, not in this
 * component. Missing objects are skipped.
 */
#include "cutscenes/PlayVideo.h"

#include "cutscenes/VideoLaunchRecord.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

namespace game {

namespace {
void show(const eng::Ref<eng::GameObject>& obj, bool on) {
  if (obj) obj->setActive(on);
}
}  // namespace

bool& PlayVideo::firstLaunch() const { return engine().service<VideoLaunchRecord>().firstLaunch; }

void PlayVideo::setCameraAnimation(bool on) {
  if (!MainCam) return;
  if (auto* anim = MainCam->getComponent<eng::Animator>()) anim->setEnabled(on);
}

void PlayVideo::start() {
  if (!ifVideo) return noVideo();
  if (!firstLaunch()) return returnVisit();
  // Cleared before the video begins, so another start while it plays counts as a return visit.
  firstLaunch() = false;
  startSequence(playOnce(), "video");
}

eng::Sequence PlayVideo::playOnce() {
  setCameraAnimation(false);
  show(Video, true);
  show(mainCanvas, false);
  show(Exitscreen, false);
  show(LoadingCanvas, false);
  show(MainCam, false);
  co_await eng::wait(kVideoSeconds);
  show(MainCam, true);
  show(Video, false);
  show(LoadingCanvas, true);
}

void PlayVideo::returnVisit() {
  setCameraAnimation(true);
  show(MainCam, true);
  show(Video, false);
  show(LoadingCanvas, false);
  show(mainCanvas, true);
  // Last, because it switches off this component's own object.
  gameObject().setActive(false);
}

void PlayVideo::noVideo() {
  setCameraAnimation(false);
  show(Video, false);
  show(mainCanvas, false);
  show(Exitscreen, false);
  show(LoadingCanvas, true);
  show(MainCam, true);
}

}  // namespace game
