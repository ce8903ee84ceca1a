/*
 * Reapplies the speed mode each frame, overriding joystick speeds set elsewhere while the mode is
 * in the table.
 */
#include "engine/kits/AttackTrigger.h"

#include "engine/kits/MovementJoystick.h"

namespace eng {

void AttackTrigger::update() { applySpeedMode(); }

bool AttackTrigger::applySpeedMode() {
  auto it = speedModes.find(JoystickOnOff);
  if (it == speedModes.end()) return false;
  if (MovementJoystick* stick = Joystick.get()) stick->setSpeeds(it->second.x, it->second.y);
  return true;
}

}  // namespace eng
