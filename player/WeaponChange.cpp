/*
 * Swaps between gun and swords in stages: update picks the new weapon, swap waits and plays the
 * animation, GunOn or AxeOn changes the objects and touch zones, and allowattackFuncion ends the
 * swap. `allowAttack` is the lock across these stages: it closes at the press and reopens at the
 * end, so a second swap cannot overlap the first.
 */
#include "player/WeaponChange.h"

#include "director/QuestManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/kits/AttackTrigger.h"
#include "engine/kits/TouchController.h"
#include "player/SpeedModes.h"

namespace game {

namespace {

void showAll(const WeaponChange::Objects& list, bool shown) {
  for (const auto& o : list)
    if (o) o->setActive(shown);
}

}  // namespace

void WeaponChange::start() {
  if (!QuestM)
    if (auto* qm = scene().findObjectOfType<QuestManager>()) QuestM = qm->ref<QuestManager>();
  // The scene opens with the swords in hand and the gun on the back.
  GunAxe = false;
  holdGun(false);
}

// The hand and back lists are always set oppositely, so each weapon shows in one place at a time.
void WeaponChange::holdGun(bool gun) const {
  showAll(HandGun, gun);
  showAll(BackLSword, gun);
  showAll(BackRSword, gun);
  showAll(HandLSword, !gun);
  showAll(HandRSword, !gun);
  showAll(BackGun, !gun);
}

void WeaponChange::setZone(int index, bool shown) const {
  if (Cfpp)
    if (auto* kit = Cfpp->getComponent<eng::TouchController>()) kit->setZone(index, shown);
}

void WeaponChange::update() {
  if (!engine().service<eng::Input>().getButton(button) || !allowAttack) return;
  auto* trigger = Hero ? Hero->getComponent<eng::AttackTrigger>() : nullptr;
  // A press refused here changes nothing, so the button can be tried again.
  if (!trigger || !trigger->Fireball) return;
  log().write("ok");
  allowAttack = false;
  // Flipped before the sequence starts; swap reads it after both waits to choose the side.
  GunAxe = !GunAxe;
  startSequence(swap(), "weaponSwap");
}

eng::Sequence WeaponChange::swap() {
  co_await eng::wait(kSwapDelay);
  if (anim && !WeaponBack.empty()) anim->play(WeaponBack);
  co_await eng::wait(kSwapTime);
  if (GunAxe)
    GunOn();
  else
    AxeOn();
}

// The gun's buttons: which ones a level shows depends on what the level plays.
void WeaponChange::gunZones() const {
  // No quest manager counts as level 0, which shows zone 6 alone; level 2 falls through to the
  // last case and shows all four.
  const int variant = QuestM ? QuestM->levelno : 0;
  std::vector<int> zones;
  if (variant == 0)
    zones = {6};
  else if (variant == 1)
    zones = {6, 11};
  else if (variant == 3)
    zones = {1, 11, 6};
  else
    zones = {11, 2, 1, 6};
  for (int z : zones) setZone(z, true);
}

void WeaponChange::GunOn() {
  holdGun(true);
  setZone(kSwordZone, false);
  gunZones();
  // The lock opens kReAllow seconds after the weapon appears, not with it.
  invoke("allowattackFuncion", kReAllow, [this] { allowattackFuncion(); });
}

void WeaponChange::AxeOn() {
  holdGun(false);
  setZone(kGunZone, false);
  setZone(kSwordZone, true);
  // Hidden whatever the level, so this need not repeat the choice made in gunZones.
  for (int z : {2, 1, 6}) setZone(z, false);
  invoke("allowattackFuncion", kReAllow, [this] { allowattackFuncion(); });
}

void WeaponChange::allowattackFuncion() {
  allowAttack = true;
  if (auto* trigger = Hero ? Hero->getComponent<eng::AttackTrigger>() : nullptr) {
    // Walking is set whatever the speed mode was before the swap.
    trigger->JoystickOnOff = SpeedModes::kWalk;
    trigger->Fireball = true;
  }
}

}  // namespace game
