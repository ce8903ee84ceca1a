/*
 * Registers with the scene's rig while enabled; the rig picks the live camera, so isLive asks it
 * afresh and nothing is cached here.
 */
#include "engine/kits/VirtualCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/kits/CameraRig.h"

namespace eng {

bool VirtualCamera::isLive() const {
  CameraRig* rig = scene().findSystem<CameraRig>();
  return rig && rig->live() == this;
}

void VirtualCamera::onEnable() { scene().system<CameraRig>().cameraOn(*this); }

void VirtualCamera::onDisable() {
  if (CameraRig* rig = scene().findSystem<CameraRig>()) rig->cameraOff(*this);
}

}  // namespace eng
