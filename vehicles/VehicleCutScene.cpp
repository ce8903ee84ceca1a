/*
 * Acts only on objects tagged "Vehicle". Entry reaches the camera brain through the director and
 * so needs questM, while exit works on this component's own references and skips those unset.
 */
#include "vehicles/VehicleCutScene.h"

#include "director/QuestManager.h"
#include "engine/core/GameObject.h"
#include "engine/kits/CameraBrain.h"

namespace game {

void VehicleCutScene::onTriggerEnter(eng::GameObject& other) {
  if (!other.compareTag("Vehicle") || !questM) return;
  // The football shoot-out's main camera is the director's main camera.
  if (eng::GameObject* cam = questM->MainCam.get())
    if (auto* brain = cam->getComponent<eng::CameraBrain>()) brain->setEnabled(false);
}

void VehicleCutScene::onTriggerExit(eng::GameObject& other) {
  if (!other.compareTag("Vehicle")) return;
  if (VehicleHitFirst) VehicleHitFirst->setActive(false);
  if (CutSceneCamera) CutSceneCamera->setActive(false);
  // The clock is reset whether or not the cut-in objects are set.
  time().setTimeScale(1);
  if (BallHitButton) BallHitButton->setActive(false);
  for (auto& b : BallHitButtons)
    if (b) b->setActive(false);
}

}  // namespace game
