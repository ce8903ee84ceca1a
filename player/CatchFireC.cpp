/*
 * Lights at most one flame, giving up its permission before it knows whether the template is there
 * to spawn.
 */
#include "player/CatchFireC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

void CatchFireC::catchFire(eng::GameObject& target) {
  if (!allowFire) return;
  allowFire = false;
  if (fire.empty() || !scene().hasTemplate(fire)) return;
  eng::GameObject* flame = scene().spawn(fire, target.transform().position() + eng::Vec3{0, raise, 0});
  flame->setParent(&target, true);
}

}  // namespace game
