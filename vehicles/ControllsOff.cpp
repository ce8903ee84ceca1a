/*
 * Switches the on-foot controls off again in each update while controlsoff is set; nothing here
 * switches them back on.
 */
#include "vehicles/ControllsOff.h"

#include "engine/core/GameObject.h"
#include "vehicles/BikeCutscene.h"

namespace game {

void ControllsOff::update() {
  auto* ride = Player ? Player->getComponent<BikeCutscene>() : nullptr;
  if (!ride || !ride->controlsoff) return;
  for (const auto* o : {&Joystick, &PlayerCfpp, &Singlefire, &Multiplefire})
    if (eng::GameObject* g = o->get()) g->setActive(false);
}

}  // namespace game
