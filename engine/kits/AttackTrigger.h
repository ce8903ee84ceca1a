#pragma once
// The character status kit's attack trigger, on the character: the attack plumbing
// every attack shares. `Fireball` is the action-ready flag (true while a jump or an
// attack may start; each one clears it while it runs). `JoystickOnOff` is the speed
// mode: every frame, first of all, a mode found in `speedModes` sets the movement
// joystick's two speeds (turn, move); a text not in the table leaves them as they
// are. `mainModel` is the model the attacks animate; `mainCam` names the camera the
// character brings along (a spawner keeps it and drops the scene's other cameras).

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class MovementJoystick;

class AttackTrigger : public Component {
 public:
  bool Fireball = true;
  std::string JoystickOnOff;
  Ref<MovementJoystick> Joystick;
  bool ShootingMode = false;
  Ref<GameObject> mainModel;
  Ref<GameObject> mainCam;
  Ref<GameObject> pet;  // the companion the character summoned last
  std::map<std::string, Vec2> speedModes;

  void update() override;
  // Applies the current speed mode now; false when the text is not in the table.
  bool applySpeedMode();
};

}  // namespace eng
