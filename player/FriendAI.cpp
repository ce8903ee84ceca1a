/*
 * Adds fighting and animation to the base follower. Each update lets the base class move the
 * companion, picks a pose from the distance covered, then attacks the nearest enemy if the delay
 * has run out. Two time stamps, one for the next attack and one for the end of the attack pose,
 * keep these steps from disturbing each other.
 */
#include "player/FriendAI.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/kits/CharacterStatus.h"
#include "player/Projectile.h"

namespace game {

void FriendAI::update() {
  const eng::Vec3 before = transform().position();
  eng::AiFollow::update();
  showMotion(eng::distance(before, transform().position()) > 1e-4f);
  eng::GameObject* enemy = enemyInReach();
  if (!enemy || time().time() < nextAttack_) return;
  // The delay is set only by an attack, so after a quiet spell the first enemy in reach is
  // attacked at once; an attack at 10 s allows the next at 11.5 s.
  nextAttack_ = time().time() + attackDelay;
  attack(*enemy);
}

void FriendAI::showMotion(bool moving) {
  const char* state = moving ? "Run" : "Idle";
  // Run and Idle wait until the attack pose is over, or they would cut it off on the next frame.
  if (!animator || time().time() < poseUntil_ || !animator->hasState(state)) return;
  if (!animator->currentState().isName(state)) animator->crossFade(state, 0.2f);
}

eng::GameObject* FriendAI::enemyInReach() const {
  eng::GameObject* best = nullptr;
  float bestDistance = attackRange;
  for (eng::GameObject* e : scene().findAllWithTag("Enemy")) {
    const float d = eng::distance(e->transform().position(), transform().position());
    // The limit starts at attackRange and shrinks to the best distance so far; an enemy exactly at
    // the range still counts.
    if (d <= bestDistance) {
      best = e;
      bestDistance = d;
    }
  }
  return best;
}

void FriendAI::attack(eng::GameObject& enemy) {
  eng::Vec3 to = enemy.transform().position() - transform().position();
  // Height is dropped so the companion turns without tilting; an enemy straight above or below
  // leaves the facing as it was.
  to.y = 0;
  if (to.sqrLength() > 1e-6f) transform().setRotation(eng::Quat::lookRotation(to.normalized()));
  if (animator && !attackAnimation.empty() && animator->hasState(attackAnimation)) {
    animator->play(attackAnimation);
    poseUntil_ = time().time() + kAttackPose;
  }
  if (!attackVoice.empty()) {
    auto* voice = getComponent<eng::AudioSource>();
    if (!voice) voice = gameObject().addComponent<eng::AudioSource>();
    voice->playOneShot(attackVoice);
  }
  if (attackTemplate.empty()) return;
  eng::GameObject* shot =
      scene().spawn(attackTemplate, transform().position() + eng::Vec3{0, 1, 0}, transform().rotation());
  auto* projectile = shot ? shot->getComponent<Projectile>() : nullptr;
  if (!projectile) return;
  const eng::CharacterStatus* own = getComponent<eng::CharacterStatus>();
  // The companion's own tag marks the side of the shot; without a status component both attack
  // values are 0.
  projectile->setUp(own ? own->addAtk : 0, own ? own->addMatk : 0, gameObject().tag(), &gameObject());
}

}  // namespace game
