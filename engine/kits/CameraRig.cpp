/*
 * Keeps the switched-on cameras and enabled brains as references that components add and remove
 * themselves. Each late frame drops the dead references, then hands the live camera to each active
 * brain.
 */
#include "engine/kits/CameraRig.h"

#include <algorithm>

#include "engine/kits/CameraBrain.h"
#include "engine/kits/VirtualCamera.h"

namespace eng {

void CameraRig::prune() {
  std::erase_if(cameras_, [](const Entry& e) { return !e.cam; });
  std::erase_if(brains_, [](const Ref<CameraBrain>& b) { return !b; });
}

VirtualCamera* CameraRig::live() const {
  const Entry* best = nullptr;
  for (const Entry& e : cameras_) {
    if (!e.cam) continue;
    // With priorities 10, 10, 5 and stamps 1, 2, 3 the second camera wins: the stamp decides only
    // between equal priorities.
    if (!best || e.cam->priority > best->cam->priority ||
        (e.cam->priority == best->cam->priority && e.stamp > best->stamp))
      best = &e;
  }
  return best ? best->cam.get() : nullptr;
}

std::vector<VirtualCamera*> CameraRig::switchedOn() const {
  std::vector<VirtualCamera*> out;
  for (const Entry& e : cameras_)
    if (e.cam) out.push_back(e.cam.get());
  return out;
}

void CameraRig::cameraOn(VirtualCamera& cam) {
  // Removing first prevents duplicates and gives a camera switched on again the newest stamp.
  cameraOff(cam);
  cameras_.push_back({cam.ref<VirtualCamera>(), nextStamp_++});
}

void CameraRig::cameraOff(VirtualCamera& cam) {
  std::erase_if(cameras_, [&](const Entry& e) { return !e.cam || e.cam.get() == &cam; });
}

void CameraRig::brainOn(CameraBrain& brain) {
  brainOff(brain);
  brains_.push_back(brain.ref<CameraBrain>());
}

void CameraRig::brainOff(CameraBrain& brain) {
  std::erase_if(brains_, [&](const Ref<CameraBrain>& b) { return !b || b.get() == &brain; });
}

void CameraRig::lateFrame() {
  prune();
  // A copy: applying a view may switch components on or off.
  std::vector<Ref<CameraBrain>> brains = brains_;
  for (auto& b : brains)
    if (b && b->isActiveAndEnabled()) b->applyView(live());
}

}  // namespace eng
