/*
 * Turns a few flags into motion once per frame. flight and recoil are timed sequences that raise a
 * flag, wait and lower it again, while update reads those flags and does the moving.
 * `RunningInRange` comes first: while it is set, update neither looks for the pupil nor applies
 * the knock. Hits arrive through the callback registered in awake, which leads to Flinch.
 */
#include "player/WeakAI.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/kits/CharacterStatus.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

void WeakAI::awake() {
  if (eng::CharacterStatus* s = status())
    s->onHurt([this](eng::CharacterStatus&, int, int) { Flinch(); }, this);
}

void WeakAI::start() {
  // Must precede the clip and animator lookups below, which both search from the model.
  if (!mainModel) mainModel = gameObject().ref();
  if (eng::CharacterStatus* s = status()) {
    atk = s->atk;
    matk = s->matk;
  }
  followState = 2;
  if (!useMecanim) {
    if (eng::Animation* a = clips()) a->play(idleAnimation);
  } else if (!animator) {
    if (auto* a = mainModel->getComponentInChildren<eng::Animator>()) animator = a->ref<eng::Animator>();
  }
}

float WeakAI::noticeRadius() const {
  const eng::CharacterStatus* s = status();
  const bool hurt = s && s->health < s->maxHealth;
  // With the defaults, a hurt creature notices at 15 + 100 + 3 = 118 units instead of 15.
  return hurt ? detectRange + lostSight + 3 : detectRange;
}

void WeakAI::update() {
  if (RunningInRange) {
    move(transform().transformDirection(runDirection) * speed * float(time().deltaTime()));
    return;
  }
  followTarget = nullptr;
  auto& physics = scene().system<eng::PhysicsWorld>();
  for (eng::Collider* c : physics.overlapSphere(transform().position(), noticeRadius())) {
    if (!c->gameObject().compareTag("Player")) continue;
    // The loop runs on after a match, so the last one found remains the target.
    followTarget = c->gameObject().ref();
    startSequence(flight(), "flight");
  }
  if (animator) animator->setBool("hurt", flinch);
  if (flinch) move(knock * kKnockSpeed * float(time().deltaTime()));
}

eng::Sequence WeakAI::flight() {
  if (allowTurn) {
    constexpr int kTurns[] = {180, -90, 90};  // back, left, right
    angle = kTurns[random().range(0, 3)];
  }
  RunningInRange = true;
  followState = 0;
  if (mainModel) mainModel->transform().rotate(eng::Vec3::up(), float(angle));
  fadeTo(movingAnimation);
  // At the default speed of 4, the default 4 seconds carry it 16 units unless `freeze` is set.
  co_await eng::wait(turnDelay);
  // The angle is read again: a flight started since may have changed it.
  if (mainModel) mainModel->transform().rotate(eng::Vec3::up(), float(-angle));
  fadeTo(idleAnimation);
  followState = 2;
  RunningInRange = false;
}

void WeakAI::Flinch(eng::Vec3 /*dir*/) {
  // Leaves before the voice and the animation too, so a stable creature shows no reaction at all.
  if (stability) return;
  eng::CharacterStatus* s = status();
  // A creature at zero health makes no sound but still recoils; one without a status counts as
  // alive.
  if (!hurtVoice.empty() && (!s || s->health > 0)) {
    auto* voice = getComponent<eng::AudioSource>();
    if (!voice) voice = gameObject().addComponent<eng::AudioSource>();
    voice->playOneShot(hurtVoice);
  }
  cancelAttack = true;
  // Fixed in world space at the hit, so later turning does not bend the push: 6 units/s for 0.2 s
  // is about 1.2 units.
  knock = transform().transformDirection({0, 0, -1});
  startSequence(recoil(), "recoil");
  if (!useMecanim)
    if (eng::Animation* a = clips()) {
      a->play(hurtAnimation);
      a->crossFade(movingAnimation, kFade);
    }
  followState = 0;
}

eng::Sequence WeakAI::recoil() {
  flinch = true;
  co_await eng::wait(kFlinchSeconds);
  flinch = false;
}

void WeakAI::move(eng::Vec3 motion) {
  // Flight and knock both pass through here, so `freeze` stops both while their timers run on.
  if (freeze) return;
  if (auto* cc = getComponent<eng::CharacterController>())
    cc->move(motion);
  else
    transform().translate(motion, eng::Space::World);
}

void WeakAI::fadeTo(const std::string& clip) {
  if (!useMecanim) {
    // A name the model has no clip for is skipped, leaving the current animation as it is.
    if (eng::Animation* a = clips(); a && a->hasClip(clip)) a->crossFade(clip, kFade);
  } else if (animator && animator->hasState(clip)) {
    animator->crossFade(clip, kFade);
  }
}

eng::Animation* WeakAI::clips() const {
  return mainModel ? mainModel->getComponentInChildren<eng::Animation>() : nullptr;
}

eng::CharacterStatus* WeakAI::status() const { return getComponent<eng::CharacterStatus>(); }

}  // namespace game
