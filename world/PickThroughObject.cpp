/*
 * Two gates, allowAttack and the controller's ready flag, control the action: update closes both
 * and starts the sequence, which throws and then books allowattackFuncion to reopen them.
 */
#include "world/PickThroughObject.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/kits/CharacterStatus.h"

namespace game {

void PickThroughObject::update() {
  const eng::Input& in = engine().service<eng::Input>();
  if (!(in.getButton("Fire1") || in.getKeyDown("j"))) return;
  if (!allowAttack || !actionReady()) return;
  speedMode("0");
  // Both gates close before the sequence starts; otherwise a held button would start another on
  // the next frame.
  allowAttack = false;
  setActionReady(false);
  startSequence(action(), "pickThrough");
}

eng::Sequence PickThroughObject::action() {
  if (anim && !powerAnim.empty()) anim->play(powerAnim);
  co_await eng::wait(0.1);
  throwSkill();
  // Counted from the throw, so a held button repeats about every 0.1 + 1 = 1.1 s.
  invoke("allowattackFuncion", 1, [this] { allowattackFuncion(); });
}

void PickThroughObject::throwSkill() {
  // Attack values are read at the moment of the throw; without a Hero or status, the current str
  // and matk are used.
  if (Hero)
    if (auto* status = Hero->getComponent<eng::CharacterStatus>()) {
      str = status->atk;
      matk = status->matk;
    }
  if (FireSound) FireSound->playOneShot(FireSound->clip(), 1);
  if (SkillPrefab.empty() || !scene().hasTemplate(SkillPrefab)) return;
  eng::Transform& from = attackPoint ? attackPoint->transform() : transform();
  eng::GameObject* shot = scene().spawn(SkillPrefab, from.position(), from.rotation());
  setUpSkill({shot, str, matk, "Player", Hero.get()});
}

void PickThroughObject::allowattackFuncion() {
  speedMode("10");
  allowAttack = true;
  setActionReady(true);
}

void PickThroughObject::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag("Car")) other.setActive(false);
}

}  // namespace game
