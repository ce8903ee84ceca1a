/*
 * Finds an Animator on start when none is assigned, then raises and drops its attack flag from a
 * timed sequence.
 */
#include "player/roboscript.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace game {

void roboscript::start() {
  if (!anim)
    if (auto* a = gameObject().getComponentInChildren<eng::Animator>()) anim = a->ref<eng::Animator>();
}

void roboscript::update() {
  if (engine().service<eng::Input>().getButton("Fire2")) startSequence(attack(), "attack");
}

eng::Sequence roboscript::attack() {
  if (anim) anim->setBool("attack", true);
  co_await eng::wait(kAttackSeconds);
  // Tested again because the animator may have gone during the wait.
  if (anim) anim->setBool("attack", false);
}

}  // namespace game
