#include "world/FootprintSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

eng::GameObject* FootprintSystem::pupil() const {
  int i = selectedPlayer ? selectedPlayer() : 0;
  if (i < 0 || i >= int(players.size())) return nullptr;
  return players[size_t(i)].get();
}

void FootprintSystem::drawFootprint(const std::string& state) {
  // A pause cut short (the trail's object was switched off meanwhile) never returns on
  // its own: the trail would stay off for good.
  if (!allowTrail && !isInvoking("allowTrail")) allowTrail = true;
  if (!allowTrail) return;
  eng::GameObject* who = pupil();
  if (!who || footprint.empty() || !scene().hasTemplate(footprint)) return;
  eng::Vec3 at = who->transform().position();
  if (foot == 1) {
    at.x -= kSideOffset;
    foot = 0;
  } else {
    at.x += kSideOffset;
    foot = 1;
  }
  const float yaw = who->transform().eulerAngles().y;
  scene().spawn(footprint, at, eng::Quat::euler(0, yaw + 180, 0));
  if (state == "Walking") time = kWalkingPause;
  if (state == "Running") time = kRunningPause;
  allowTrail = false;
  invoke("allowTrail", time, [this] { allowTrail = true; });
}

}  // namespace game
