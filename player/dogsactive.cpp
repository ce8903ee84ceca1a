/*
 * Undoes any pause, shows the model chosen in PlayerSelection, and hides the joystick through a
 * named sequence that waits before acting.
 */
#include "player/dogsactive.h"

#include "director/PlayerSelection.h"
#include "director/SceneRefs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

void dogsactive::start() {
  eng::Component::time().setTimeScale(1);
  const int n = engine().service<PlayerSelection>().count;
  // A selection with no model behind it shows nothing.
  if (eng::GameObject* m = SceneRefs::at(models, n)) m->setActive(true);
}

void dogsactive::ModelsOff() { SceneRefs::setShown(Model, false); }

void dogsactive::disableComponents() { startSequence(hideJoystick(), "disableComponents"); }

eng::Sequence dogsactive::hideJoystick() {
  co_await eng::wait(kHideDelay);
  SceneRefs::setShown(joysticks, false);
}

}  // namespace game
