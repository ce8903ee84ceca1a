/*
 * Copies motor and controller state into animator parameters each frame, skipping whatever
 * component or parameter is absent.
 */
#include "engine/kits/AnimationDriver.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/kits/CharacterMotor.h"
#include "engine/physics/CharacterController.h"

namespace eng {

void AnimationDriver::update() {
  Animator* anim = animator.get();
  if (!anim) return;
  if (auto* motor = getComponent<CharacterMotor>(); motor && anim->parameters().has("grounded"))
    anim->setBool("grounded", motor->grounded());
  if (auto* cc = getComponent<CharacterController>(); cc && anim->parameters().has("speed")) {
    Vec3 v = cc->velocity();
    // Dropped so that falling or jumping on the spot reads as speed 0.
    v.y = 0;
    anim->setFloat("speed", v.length());
  }
}

}  // namespace eng
