/*
 * Asks the input service once, at start, to lock the cursor.
 */
#include "player/LockMouseC.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace game {

void LockMouseC::start() { engine().service<eng::Input>().setCursorLocked(true); }

}  // namespace game
