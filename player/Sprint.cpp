/*
 * Both public switches go through `set`, which changes the flag, the buttons and the speed mode
 * together so that they agree.
 */
#include "player/Sprint.h"

#include "engine/core/GameObject.h"
#include "engine/kits/AttackTrigger.h"
#include "player/SpeedModes.h"

namespace game {

// Resets the flag alone; buttons and speed mode wait for the first switch.
void Sprint::start() { SprintOnOff = false; }

void Sprint::OnSprint() { set(true); }

void Sprint::OffSprint() { set(false); }

void Sprint::set(bool on) {
  SprintOnOff = on;
  if (SprintOnButton) SprintOnButton->setActive(!on);
  if (SprintOffButton) SprintOffButton->setActive(on);
  if (auto* at = getComponent<eng::AttackTrigger>())
    at->JoystickOnOff = on ? SpeedModes::kSprint : SpeedModes::kWalk;
}

}  // namespace game
