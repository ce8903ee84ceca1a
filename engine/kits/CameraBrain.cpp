/*
 * Puts the live virtual camera's view on this object and keeps the camera's own view aside to give
 * back. The rig's call to applyView takes over, carries on, switches or hands back. What write put
 * there is remembered, and takeOwnChanges compares the present view with it, so that check has to
 * come before the next write or an outside move would be lost.
 */
#include "engine/kits/CameraBrain.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/kits/CameraRig.h"
#include "engine/kits/VirtualCamera.h"

namespace eng {

VirtualCamera* CameraBrain::liveCamera() const { return driving_ ? current_.get() : nullptr; }

void CameraBrain::onEnable() { scene().system<CameraRig>().brainOn(*this); }

void CameraBrain::onDisable() {
  if (CameraRig* rig = scene().findSystem<CameraRig>()) rig->brainOff(*this);
  if (driving_) handBack();
}

CameraBrain::View CameraBrain::currentView() const {
  const Camera* cam = getComponent<Camera>();
  return {transform().position(), transform().rotation(), cam ? cam->fieldOfView : own_.fov};
}

CameraBrain::View CameraBrain::viewOf(const VirtualCamera& cam) const {
  return {cam.transform().position(), cam.transform().rotation(), cam.fieldOfView};
}

void CameraBrain::write(const View& v) {
  transform().setPosition(v.position);
  transform().setRotation(v.rotation);
  if (Camera* cam = getComponent<Camera>()) cam->fieldOfView = v.fov;
  written_ = v;
  // Read after both setters, so the brain's own move is not taken for an outside one.
  writtenChange_ = transform().changeCount();
}

// Whatever moved the camera since the brain's last write (a follow camera, a script)
// is the camera's own view from now on.
void CameraBrain::takeOwnChanges() {
  View now = currentView();
  if (transform().changeCount() != writtenChange_) {
    own_.position = now.position;
    own_.rotation = now.rotation;
  }
  // The field of view has no change count, so it is compared by value.
  if (now.fov != written_.fov) own_.fov = now.fov;
}

void CameraBrain::handBack() {
  takeOwnChanges();
  driving_ = false;
  current_.reset();
  write(own_);
}

void CameraBrain::applyView(VirtualCamera* live) {
  if (!driving_) {
    if (!live) return;
    own_ = currentView();
    blendFrom_ = own_;
    driving_ = true;
    current_ = live->ref<VirtualCamera>();
    blendElapsed_ = 0;
  } else {
    takeOwnChanges();
    if (!live) return handBack();
    if (current_.get() != live) {
      // Starts from the last written view, so a switch in the middle of a blend does not jump.
      blendFrom_ = written_;
      current_ = live->ref<VirtualCamera>();
      blendElapsed_ = 0;
    } else {
      blendElapsed_ += time().deltaTime();
    }
  }
  View target = viewOf(*live);
  // Also keeps a blendTime of 0 out of the division below.
  if (blendElapsed_ >= blendTime) return write(target);
  // With blendTime 2 and 0.5 s elapsed t is 0.25, so a field of view going from 60 to 40 stands at
  // 55.
  float t = blendElapsed_ / blendTime;
  write({lerp(blendFrom_.position, target.position, t), Quat::slerp(blendFrom_.rotation, target.rotation, t),
         blendFrom_.fov + (target.fov - blendFrom_.fov) * t});
}

}  // namespace eng
