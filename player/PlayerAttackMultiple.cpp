/*
 * Turns button edges into a held state and spaces the shots by game time. Holding sets the still
 * speed mode, keeps the animation running and refreshes the attack values each frame, so a shot
 * uses the values of its own frame.
 */
#include "player/PlayerAttackMultiple.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/kits/AttackTrigger.h"
#include "player/AttackContract.h"
#include "player/SpeedModes.h"

namespace game {

void PlayerAttackMultiple::setSpeedMode(const char* mode) {
  if (eng::AttackTrigger* t = AttackContract::triggerOf(hero())) t->JoystickOnOff = mode;
}

void PlayerAttackMultiple::keepPlaying() {
  // Asked every held frame: a state already playing runs on rather than restarting.
  eng::Animator* a = anim.get();
  if (a && !powerAnim.empty() && !a->currentState(0).isName(powerAnim)) a->play(powerAnim);
}

void PlayerAttackMultiple::shootGun() { spawnEffect(SkillPrefab); }

void PlayerAttackMultiple::update() {
  const eng::Input& in = engine().service<eng::Input>();
  if (in.getButtonDown(kButton)) pressed = true;
  if (in.getButtonUp(kButton)) {
    pressed = false;
  } else if (pressed) {
    setSpeedMode(SpeedModes::kStill);
    keepPlaying();
    takeValues();
    // A shot at 5.0 s sets `nextfire` to 5.2, so while the clock stands at 5.0 no other follows.
    if (time().time() > nextfire) {
      nextfire = time().time() + kRate;
      playSound(FireSound);
      shootGun();
    }
    return;
  }
  setSpeedMode(SpeedModes::kWalk);
}

}  // namespace game
