/*
 * Turns four fire buttons into timed bow shots that share one sequence, shoot(). update() takes
 * the attack on this component and on the hero, then starts the variant for the button and for
 * whether the hero is in the air. The sequence shows the bow, hides it, launches the arrow and
 * schedules one of two re-allow calls. Both locks stay closed until that call runs or onDisable()
 * stands in for it.
 */
#include "player/BowArrowAttack.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/kits/AttackTrigger.h"
#include "player/AttackContract.h"
#include "player/MultipleBowArrow.h"
#include "player/SpeedModes.h"

namespace game {

BowArrowAttack::Shot BowArrowAttack::shotOf(int index) {
  return index == 1 ? Shot::Electric : index == 2 ? Shot::Multiple : Shot::Plain;
}

eng::GameObject* BowArrowAttack::hero() const { return Hero ? Hero.get() : &gameObject(); }

void BowArrowAttack::start() { showBow(false); }

void BowArrowAttack::onDisable() {
  if (gameObject().activeInHierarchy() || allowAttack_) return;
  // Either call may be pending, depending on how the shot began, so both are cancelled. The flying
  // version then serves for both, since it also clears the aim.
  cancelInvoke("allowattackFuncion");
  cancelInvoke("allowattackFuncioninFly");
  showBow(false);
  allowattackFuncioninFly();
}

bool BowArrowAttack::flying() const { return AttackContract::flying(hero()); }

void BowArrowAttack::update() {
  for (int i = 0; i < int(kButtons.size()); ++i) {
    // The lock is tested again for each button. J counts as pressed for all four, so index 0 takes
    // it and the other three find the lock closed.
    if (!allowAttack_ || !AttackContract::ready(hero()) ||
        !AttackContract::pressed(engine(), kButtons[size_t(i)]))
      continue;
    auto* own = getComponent<eng::AttackTrigger>();
    if (own) own->JoystickOnOff = SpeedModes::kStill;
    allowAttack_ = false;
    // When this object has its own attack trigger, the line above has already set the speed mode
    // there, and the hero's is left alone.
    AttackContract::begin(hero(), own == nullptr);
    // Read once per shot: a hero who lands before the arrow leaves still gets the flying release,
    // which ends the aim.
    const bool fly = flying();
    log().write(fly ? "true" : "false");
    switch (shotOf(i)) {
      case Shot::Plain: startSequence(fly ? FireArrowinFly(i) : FireArrow(i), "bow"); break;
      case Shot::Electric: startSequence(fly ? FireArrowElectricFly(i) : FireArrowElectric(i), "bow"); break;
      case Shot::Multiple: startSequence(fly ? FireArrowMultipleFly(i) : FireArrowMultiple(i), "bow"); break;
    }
  }
}

eng::Sequence BowArrowAttack::FireArrow(int index) { return shoot(index, Shot::Plain, false); }
eng::Sequence BowArrowAttack::FireArrowinFly(int index) { return shoot(index, Shot::Plain, true); }
eng::Sequence BowArrowAttack::FireArrowElectric(int index) { return shoot(index, Shot::Electric, false); }
eng::Sequence BowArrowAttack::FireArrowElectricFly(int index) { return shoot(index, Shot::Electric, true); }
eng::Sequence BowArrowAttack::FireArrowMultiple(int index) { return shoot(index, Shot::Multiple, false); }
eng::Sequence BowArrowAttack::FireArrowMultipleFly(int index) { return shoot(index, Shot::Multiple, true); }

eng::Sequence BowArrowAttack::shoot(int index, Shot shot, bool fly) {
  if (eng::Animator* a = anim.get(); a && !powerAnim.empty()) a->play(powerAnim);
  if (fly) aim(true);
  if (shot == Shot::Electric && !ElectricParticle.empty() && scene().hasTemplate(ElectricParticle)) {
    const eng::GameObject* at = ParticlePoint ? ParticlePoint.get() : &gameObject();
    scene().spawn(ElectricParticle, at->transform().position(), at->transform().rotation());
  }
  // A plain shot takes 0.6 + 0.7 + 0.2 = 1.5 s from start to re-allow; the other two take 0.6 +
  // 0.8 + 0.3 = 1.7 s.
  co_await eng::wait(0.6);
  showBow(true);
  const bool plain = shot == Shot::Plain;
  co_await eng::wait(plain ? 0.7 : 0.8);
  showBow(false);
  const eng::GameObject& at = attackPoint ? *attackPoint.get() : gameObject();
  // The prefab follows the button, not the kind of shot: index 3 is plain like index 0 but
  // launches its own entry.
  eng::GameObject* arrow =
      AttackContract::strike(gameObject(), hero(), FireSound, SkillPrefab[size_t(index)], at, str, matk);
  // The arrow is null when its template is unknown; control still comes back below.
  if (arrow && shot == Shot::Multiple)
    if (auto* fan = arrow->getComponent<MultipleBowArrow>()) fan->FireArrow();
  const double release = plain ? 0.2 : 0.3;
  if (fly)
    invoke("allowattackFuncioninFly", release, [this] { allowattackFuncioninFly(); });
  else
    invoke("allowattackFuncion", release, [this] { allowattackFuncion(); });
}

void BowArrowAttack::allowattackFuncion() {
  allowAttack_ = true;
  AttackContract::release(hero());
}

void BowArrowAttack::allowattackFuncioninFly() {
  // The aim layers and flag are cleared before the hero is ready, so the next shot starts from a
  // neutral pose.
  aim(false);
  allowattackFuncion();
}

void BowArrowAttack::showBow(bool on) {
  if (BowArrow) BowArrow->setActive(on);
}

void BowArrowAttack::aim(bool on) { AttackContract::aim(anim.get(), on); }

}  // namespace game
