/*
 * Turns the camera by an angle scaled to the frame time, so its pace does not depend on the frame
 * rate.
 */
#include "player/MianMenuCameraScript.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

void MianMenuCameraScript::update() {
  if (!cam || !player) return;
  cam->transform().rotateAround(player->transform().position(), eng::Vec3::up(),
                                kDegreesPerSecond * float(time().deltaTime()));
}

void MianMenuCameraScript::Attack() {
  // Models and animations pair up by index, and the shorter list sets the end.
  for (size_t i = 0; i < Models.size() && i < PowerAnim.size(); ++i)
    if (Models[i])
      if (auto* anim = Models[i]->getComponentInChildren<eng::Animator>()) anim->play(PowerAnim[i]);
}

}  // namespace game
