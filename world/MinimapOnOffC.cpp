/*
 * Toggles from the camera's own active flag, not a stored copy, so changes made elsewhere cannot
 * put it out of step.
 */
#include "world/MinimapOnOffC.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace game {

void MinimapOnOffC::OnOffCamera() {
  if (minimapCam) minimapCam->setActive(!minimapCam->activeSelf());
}

void MinimapOnOffC::update() {
  if (engine().service<eng::Input>().getKeyDown("m")) OnOffCamera();
}

}  // namespace game
