/*
 * Gates itself with its own `allowAttack` flag, which drops at the press and is raised again by
 * allowattackFuncion. With 2 s before the shot and 1 s after, a new shot is possible about 3 s
 * after the press.
 */
#include "player/ShootWater.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/kits/MovementJoystick.h"
#include "player/AttackContract.h"

namespace game {

void ShootWater::update() {
  if (!allowAttack || !AttackContract::pressed(engine(), kButton)) return;
  allowAttack = false;
  startSequence(shot(), "water");
}

void ShootWater::setStick(float turn, float move) const {
  eng::GameObject* stickObj = controls.get();
  if (auto* stick = stickObj ? stickObj->getComponent<eng::MovementJoystick>() : nullptr)
    stick->setSpeeds(turn, move);
}

eng::Sequence ShootWater::shot() {
  playState(powerAnim);
  co_await eng::wait(kShotAt);
  takeValues();
  setStick(0, 0);
  playSound(FireSound);
  log().write("Water");
  // An empty list hands spawnEffect a null origin instead of reading a missing entry.
  eng::GameObject* from = attackPoint.empty() ? nullptr : attackPoint.front().get();
  spawnEffect(SkillPrefab, from);
  setStick(80, 16);
  reallowAfter(kReAllow);
}

}  // namespace game
